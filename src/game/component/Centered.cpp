/*
 * Centres content by shifting it inside a new holder.
 */
#include "game/component/Centered.h"

#include "game/component/PartsManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

Ref<Sprite> addCentered(Sprite* parent, double x, double y, const Ref<DisplayObject>& content, bool touch) {
    const auto holder = PartsManager::addSprite(parent, x, y, true, touch);
    // Content of 100 by 60 lands at (-50, -30). The size is read once, so content that grows later
    // is no longer centred.
    PartsManager::place(holder, content, -content->get_width() / 2, -content->get_height() / 2);
    return holder;
}

Ref<Sprite> addCenteredImage(Sprite* parent, double x, double y, std::string_view name, bool touch) {
    return addCentered(parent, x, y, PartsManager::addImage(nullptr, 0, 0, name), touch);
}

} // namespace game
