#pragma once

#include "game/component/mark/MarkBase.h"
#include "game/model/types/ItemCategory.h"

namespace game {

/// The coloured mark of an item's category.
class MarkCategory : public MarkBase {
public:
    MarkCategory(Sprite* parentObj, double x, double y, ItemCategory category, bool isEnable = true);
};

} // namespace game
