/*
 * Fills one row of the recipe list from a recipe, the player's recipe status and the item box.
 * setObject does all the drawing and can be repeated on a reused row, as it disposes the old icons
 * first; reDraw runs it again with the same recipe to pick up changed counts. A tap is passed on
 * to the list.
 */
#include "game/view/ui/labo/list/LaboListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/labo/LaboList.h"

#include <algorithm>

namespace game {

namespace {

/// Normal and star pieces of an item in the item box; 0 and 0 when it is not there.
ByGrade heldOf(int itemId) {
    const Ref<BaseData> held = GameConfig::userData->itemMap.get(itemId);
    return held ? held->num : ByGrade{};
}

} // namespace

LaboListItem::LaboListItem() : ListItemBase(WIDTH, HEIGHT) {
    nameText = make<TextItemName>(textSp, 165, 38);
    numText = make<TextItemNum>(textSp, 165, 92, 30);
    starText = make<TextItemNum>(textSp, 330, 92, 30);
    possibleIcon = PartsManager::addImage(imageSp, 12, 4, "LaboTopLabelPossible", false);
}

bool LaboListItem::canSynthesize(const RecipeData& recipe) {
    // A recipe whose product is missing can't be made, and this test also guards the id read after
    // it.
    if (!recipe.itemData || LaboList::getStatus(recipe.itemData->id) != RecipeStatus::Have) {
        return false;
    }
    // The grades are added per material: 2 normal and 1 star piece satisfy a need of 3. A material
    // absent from the item box fails, and a recipe with no materials passes.
    return std::ranges::all_of(recipe.materials, [](const MaterialData& material) {
        const Ref<BaseData> held = GameConfig::userData->itemMap.get(material.id);
        return held && material.num <= held->num[BaseData::NORMAL] + held->num[BaseData::STAR];
    });
}

void LaboListItem::setObject(const Ref<RecipeData>& recipe) {
    data = recipe;
    if (statusIcon) {
        statusIcon->dispose();
    }
    if (itemIcon) {
        itemIcon->dispose();
    }
    statusIcon = make<IconRecipeStatus>(iconSp, 590, 40, recipe->id);
    const Ref<ItemData> product = recipe->itemData.lock();
    // The status is read back from the icon just made, so the icon, the button and the name colour
    // agree.
    const bool owned = statusIcon->recipe == RecipeStatus::Have;
    // Recipes that are not owned stay in the list but can't be opened.
    frameBt->set_isEnabled(owned);
    if (product) {
        itemIcon = make<IconItem>(iconSp, 45, 30, product->rare, product->id, owned);
        nameText->setData(product->name, product->category,
                          owned ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN, owned);
    } else {
        itemIcon = nullptr;
        // Clears what an earlier recipe left on this row.
        nameText->setData("");
    }
    const ByGrade held = product ? heldOf(product->id) : ByGrade{};
    numText->setNum(held[BaseData::NORMAL], IconType::ITEM);
    starText->setNum(held[BaseData::STAR], IconType::STAR);
    possibleIcon->set_visible(owned && canSynthesize(*recipe));
}

void LaboListItem::reDraw() {
    if (data) {
        setObject(data);
    }
}

void LaboListItem::onSelect() {
    // The row does not keep its list alive, so the list may already be gone.
    if (const Ref<LaboList> owner = list.lock()) {
        owner->onSelect(this);
    }
}

} // namespace game
