/*
 * Builds and copies items, including the recipe that makes them.
 */
#include "game/model/datas/ItemData.h"

#include "game/model/datas/RecipeData.h"

namespace game {

ItemData::ItemData(int identifier, std::string displayName, int rarity)
    : BaseData(ItemType::Item, identifier, std::move(displayName), rarity) {}

Ref<BaseData> ItemData::clone() const {
    auto copy = make<ItemData>(id, name, rare);
    copyTo(*copy);
    copy->category = category;
    copy->recipe = recipe;
    // The recipe gets a clone of its own, so counts set on it do not reach the source's recipe. An
    // item without one stays without.
    if (recipeData) {
        copy->recipeData = recipeData->cloneAs<RecipeData>();
    }
    copy->places = places;
    copy->placeNames = placeNames;
    copy->cost = cost;
    return copy;
}

} // namespace game
