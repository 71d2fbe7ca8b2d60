/*
 * Gives pages their loading state, an image helper and a measure that prefers the size set by
 * `setSize` to the children's.
 */
#include "game/view/ui/page/Page.h"

#include "game/component/PartsManager.h"

namespace game {

Ref<Image> Page::putImage(Sprite* parent, double x, double y, std::string_view name) {
    return PartsManager::addImage(parent, x, y, name);
}

void Page::loadPage(bool relord) {
    isOpen = false;
    isRelord = relord;
}

std::optional<Rectangle> Page::measure(const Matrix& matrix) const {
    return ownBounds ? matrix.apply(*ownBounds) : Sprite::measure(matrix);
}

} // namespace game
