#pragma once

#include "game/component/IconCharacterType.h"
#include "game/component/mark/MarkBase.h"

namespace game {

/// The mark of the count in the item box.
class MarkItemNum : public MarkBase {
public:
    MarkItemNum(Sprite* parentObj, double x, double y, bool isEnable = true)
        : MarkBase(parentObj, x, y,
                   isEnable ? IconCharacterType::TextItemBoxIcon_n : IconCharacterType::TextItemBoxIcon_h) {}
};

} // namespace game
