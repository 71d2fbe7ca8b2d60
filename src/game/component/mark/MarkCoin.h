/*
 * Chooses between the normal and the greyed coin glyph once, at construction; a later change needs
 * a new mark.
 */
#pragma once

#include "game/component/IconCharacterType.h"
#include "game/component/mark/MarkBase.h"

namespace game {

/// The mark of coins.
class MarkCoin : public MarkBase {
public:
    MarkCoin(Sprite* parentObj, double x, double y, bool isEnable = true)
        : MarkBase(parentObj, x, y, isEnable ? IconCharacterType::TextCoinIcon_n : IconCharacterType::TextCoinIcon_h) {}
};

} // namespace game
