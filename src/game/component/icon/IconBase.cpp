/*
 * Holds what the icons share: placing themselves in a parent and wrapping their picture in a
 * rarity back and frame.
 */
#include "game/component/icon/IconBase.h"

#include "game/asset/AssetLoader.h"
#include "game/component/PartsManager.h"

namespace game {

IconBase::IconBase(Sprite* parentObject, double x, double y) {
    PartsManager::place(parentObject, this, x, y);
}

// Call it after the icon is added, since the back goes in at the bottom and the frame on top.
// Rarity 3 while enabled asks for "RareIconBackGround03_n" and "RareIconFrame03_n"; unless both
// exist, neither is drawn.
void IconBase::addRarity(int rare, bool isEnable) {
    const std::string variant = std::to_string(rare).append(suffix(isEnable));
    iconBack = GameConfig::assetLoader->image("RareIconBackGround0" + variant);
    iconFrame = GameConfig::assetLoader->image("RareIconFrame0" + variant);
    if (iconBack && iconFrame) {
        addChildAt(iconBack, 0);
        addChild(iconFrame);
    } else {
        GameConfig::assetLoader->noteMissing((iconBack ? "RareIconFrame0" : "RareIconBackGround0") + variant);
    }
}

void IconBase::dispose() {
    removeChildren();
    Sprite::dispose();
}

} // namespace game
