/*
 * Shows one fixed picture, without a rarity back or frame.
 */
#include "game/component/icon/IconRecipe.h"

#include "game/component/PartsManager.h"

namespace game {

IconRecipe::IconRecipe(Sprite* parentObject, double x, double y) : IconBase(parentObject, x, y) {
    icon = PartsManager::addImage(this, 0, 0, "EarthBuyIconRecipe");
}

} // namespace game
