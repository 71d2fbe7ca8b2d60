#pragma once

#include "game/view/ui/item/ItemListItem.h"

namespace game {

/// A material of a recipe: the item, the count needed, and how many normal pieces the player holds. Choosing it shows
/// the material in the item detail.
class ItemListRecipeItem : public ItemListItem {
public:
    explicit ItemListRecipeItem(const Ref<BaseData>& record, double width = 620, double height = 128);
};

} // namespace game
