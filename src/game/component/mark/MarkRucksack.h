#pragma once

#include "game/component/IconCharacterType.h"
#include "game/component/mark/MarkBase.h"

namespace game {

/// The mark of the count in the rucksack.
class MarkRucksack : public MarkBase {
public:
    MarkRucksack(Sprite* parentObj, double x, double y, bool isEnable = true)
        : MarkBase(parentObj, x, y, isEnable ? IconCharacterType::TextRuckIcon_n : IconCharacterType::TextRuckIcon_h) {}
};

} // namespace game
