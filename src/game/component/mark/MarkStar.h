#pragma once

#include "game/component/IconCharacterType.h"
#include "game/component/mark/MarkBase.h"

namespace game {

/// The mark of star-grade pieces; empty when `isStar` is 0.
class MarkStar : public MarkBase {
public:
    MarkStar(Sprite* parentObj, double x, double y, int isStar, bool isEnable = true)
        : MarkBase(parentObj, x, y, isStar != 0 ? glyph(isEnable) : "") {}

private:
    static const char* glyph(bool isEnable) {
        return isEnable ? IconCharacterType::TextStarIcon_n : IconCharacterType::TextStarIcon_h;
    }
};

} // namespace game
