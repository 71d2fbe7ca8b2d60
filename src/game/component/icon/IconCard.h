#pragma once

#include "game/component/icon/IconBase.h"

namespace game {

/// The picture of a card's `type` in the frame of its rarity.
class IconCard : public IconBase {
public:
    IconCard(Sprite* parentObject, double x, double y, int rare, int type, bool isEnable = true);
};

} // namespace game
