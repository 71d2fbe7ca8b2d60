/*
 * Looks up the player's status of the item that a recipe makes and shows the matching badge. The
 * path runs from recipe id to recipe record to product to item status, and a gap anywhere on it
 * leaves the sprite empty.
 */
#include "game/component/icon/IconRecipeStatus.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"

namespace game {

namespace {

/// In the order of `RecipeStatus`; the first is the only one with a greyed look.
constexpr std::string_view BADGES[] = {"BarOrderListIconStatus01_n", "BarOrderListIconStatus02",
                                       "BarOrderListIconStatus03"};

// The status is filed under the product's id, not the recipe's, hence the detour through the
// recipe data.
Ref<ItemStatus> statusOfProduct(int recipeId) {
    const Ref<RecipeData> record = GameConfig::master->recipeMaster.map.get(recipeId);
    return record && record->itemData ? GameConfig::userData->status->itemStatusMap.get(record->itemData->id) : nullptr;
}

} // namespace

IconRecipeStatus::IconRecipeStatus(Sprite* parentObj, double x, double y, int recipeId, bool isEnable) {
    // The badge sits 5 points higher than asked: a y of 20 becomes 15.
    PartsManager::place(parentObj, this, x, y - 5);
    const Ref<ItemStatus> status = statusOfProduct(recipeId);
    if (!status) {
        return;
    }
    recipe = recipeStatusFromCode(status->recipeStatus);
    // Only an owned recipe can be greyed; the other badges ignore `isEnable`.
    if (recipe == RecipeStatus::Have && !isEnable) {
        icon = PartsManager::addImage(this, 0, 0, "BarOrderListIconStatus01_h");
    } else if (recipe != RecipeStatus::None) {
        icon = PartsManager::addImage(this, 0, 0, BADGES[static_cast<size_t>(*recipe)]);
    }
}

void IconRecipeStatus::dispose() {
    removeChildren();
    Sprite::dispose();
}

} // namespace game
