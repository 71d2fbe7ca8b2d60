/*
 * Builds a material row by handing record and size unchanged to ItemListItem.
 */
#include "game/view/ui/item/ItemListRecipeItem.h"

namespace game {

ItemListRecipeItem::ItemListRecipeItem(const Ref<BaseData>& record, double width, double height)
    : ItemListItem(record, width, height) {}

} // namespace game
