/*
 * Shows the gem glyph through `MarkBase`, normal or greyed; the choice is made at construction and
 * not kept.
 */
#pragma once

#include "game/component/IconCharacterType.h"
#include "game/component/mark/MarkBase.h"

namespace game {

/// The mark of gems.
class MarkSpca : public MarkBase {
public:
    MarkSpca(Sprite* parentObj, double x, double y, bool isEnable = true)
        : MarkBase(parentObj, x, y,
                   isEnable ? IconCharacterType::TextSpicaIcon_n : IconCharacterType::TextSpicaIcon_h) {}
};

} // namespace game
