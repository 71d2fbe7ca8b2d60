/*
 * Builds the contents of a row from the kind of entry it is given. setObject keeps the entry and
 * hands over to the method for its kind, which reads it back from `data`. The parts made on the
 * way are collected in `parts`, and dispose releases them. Nothing is cleared when an entry is
 * set, so a row takes one entry until it is disposed.
 */
#include "game/view/ui/earth/gridInfo/EarthGridInfoListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipe.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/text/TextItemId.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/Utility.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/view/ui/common/ListToggleButton.h"

namespace game {

namespace {

constexpr double ROW_WIDTH = 620;
constexpr double ROW_HEIGHT = 134;
constexpr double ICON_X = 110;
constexpr double ICON_Y = 33;
constexpr double NAME_X = 226;
constexpr double NAME_Y = 38;
constexpr double COUNT_Y = 90;

} // namespace

EarthGridInfoListItem::EarthGridInfoListItem() : ListItemBase(ROW_WIDTH, ROW_HEIGHT) {
    // The row itself takes no touches; it only displays.
    frameBt->set_touchable(false);
}

void EarthGridInfoListItem::setObject(const Ref<BaseData>& entry) {
    data = entry;
    switch (data->itemType) {
    case ItemType::Item:
        setItem();
        break;
    case ItemType::Card:
        setCard();
        break;
    case ItemType::Recipe:
        setRecipe();
        break;
    // Other kinds leave the row without parts.
    default:
        break;
    }
}

void EarthGridInfoListItem::setItem() {
    // Relies on itemType having matched the real class of the entry; the other two methods do the
    // same.
    const auto& item = *data.as<ItemData>();
    const auto id = make<TextItemId>(textSp, 44, 66);
    id->setData(item.id);
    parts.push_back(id);
    parts.push_back(make<IconItem>(iconSp, ICON_X, ICON_Y, item.rare, item.id));
    const auto name = make<TextItemName>(textSp, NAME_X, NAME_Y);
    name->setData(item.name, item.category);
    parts.push_back(name);
    const auto count = make<TextItemNum>(textSp, NAME_X, COUNT_Y, 32);
    count->setNum(item.num[BaseData::NORMAL], IconType::ITEM);
    parts.push_back(count);
    // Only an item with recipe data shows a second count, for its starred pieces, at 226 + 130 =
    // 356 beside the normal one.
    if (item.recipeData) {
        const auto stars = make<TextItemNum>(textSp, NAME_X + 130, COUNT_Y, 32);
        stars->setNum(item.num[BaseData::STAR], IconType::STAR);
        parts.push_back(stars);
    }
    parts.push_back(make<IconRecipeStatus>(imageSp, 570, 62, item.recipe));
}

// Unlike an item, a card shows neither an id nor a recipe status.
void EarthGridInfoListItem::setCard() {
    const auto& card = *data.as<CardData>();
    parts.push_back(make<IconCard>(iconSp, ICON_X, ICON_Y, card.rare, card.type));
    parts.push_back(
        PartsManager::addTextBox(textSp, NAME_X, NAME_Y, 380, 44, 38, GameConfig::COLOR_DEFAULT, card.name));
    const auto count = make<TextItemNum>(textSp, NAME_X, COUNT_Y, 32);
    count->setNum(card.num[BaseData::NORMAL], IconType::ITEM);
    parts.push_back(count);
}

void EarthGridInfoListItem::setRecipe() {
    const auto& recipe = *data.as<RecipeData>();
    // A released or owned recipe is shown openly. With any other status the icon is at half
    // strength, the name goes through unPrintableWord, and the price takes the hidden colour.
    const bool open = recipe.status == RecipeStatus::Release || recipe.status == RecipeStatus::Have;
    const Color color = open ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    const auto icon = make<IconRecipe>(iconSp, ICON_X, ICON_Y);
    icon->set_alpha(open ? 1 : 0.5);
    parts.push_back(icon);
    parts.push_back(PartsManager::addTextBox(textSp, NAME_X, NAME_Y, 380, 44, 38, color,
                                             open ? recipe.name : Utility::unPrintableWord(recipe.name)));
    const auto price = make<TextItemNum>(textSp, NAME_X, COUNT_Y, 32);
    // `open` is passed on as well, so the price box knows whether the recipe is still hidden.
    price->setNum(recipe.buyPrice[BaseData::NORMAL], IconType::COIN, color, open);
    parts.push_back(price);
}

// The parts go before the base, whose sprites they were placed in. Clearing the list drops the
// references, so a second call finds no parts to dispose again.
void EarthGridInfoListItem::dispose() {
    for (const auto& part : parts) {
        part->dispose();
    }
    parts.clear();
    ListItemBase::dispose();
}

} // namespace game
