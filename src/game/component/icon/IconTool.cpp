/*
 * Shows a tool's picture, normal or greyed, without rarity; an id without a picture throws.
 */
#include "game/component/icon/IconTool.h"

#include "game/component/PartsManager.h"

namespace game {

IconTool::IconTool(Sprite* parentObject, double x, double y, int toolId, bool isEnable) : IconBase(parentObject, x, y) {
    icon = PartsManager::addToolImage(this, 0, 0, toolId, suffix(isEnable));
}

} // namespace game
