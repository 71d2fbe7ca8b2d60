#pragma once

#include "game/component/icon/IconBase.h"

namespace game {

/// An item in the frame of its rarity. With `isCheck`, one that the player has never obtained stays a secret.
class IconItem : public IconBase {
public:
    IconItem(Sprite* parentObject, double x, double y, int rare, int itemId, bool isEnable = true, bool isCheck = true);

    /// True when the check found that the player has obtained the item.
    bool isGetItem = false;
};

} // namespace game
