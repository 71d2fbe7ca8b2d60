/*
 * Builds a recipe record and duplicates it: the copy has its own list of materials, while
 * `itemData` still points weakly at the same product record.
 */
#include "game/model/datas/RecipeData.h"

namespace game {

RecipeData::RecipeData(int identifier, std::string displayName, int rarity)
    : BaseData(ItemType::Recipe, identifier, std::move(displayName), rarity) {}

Ref<BaseData> RecipeData::clone() const {
    auto copy = make<RecipeData>(id, name, rare);
    copyTo(*copy);
    copy->type = type;
    copy->category = category;
    copy->synthesisMoney = synthesisMoney;
    copy->status = status;
    copy->materials = materials;
    copy->itemData = itemData;
    return copy;
}

} // namespace game
