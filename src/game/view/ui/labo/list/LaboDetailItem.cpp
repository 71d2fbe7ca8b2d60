/*
 * Presents a recipe's product with its held pieces and the player's coins, before and after a
 * number of syntheses. setObject takes a snapshot of the holdings and the price, and
 * set_synthesisNum then computes and draws the figures from that snapshot. setObject draws no
 * numbers itself, so a call to set_synthesisNum has to follow it.
 */
#include "game/view/ui/labo/list/LaboDetailItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextItemName.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/labo/LaboDetail.h"

namespace game {

LaboDetailItem::LaboDetailItem(LaboDetail* page, double x, double y)
    : textSp(PartsManager::addSprite(page->textLayer, x, y)), iconSp(PartsManager::addSprite(page->iconLayer, x, y)) {
    PartsManager::add9ScaleFrame(page->buttonLayer, x, y, 670, 128, "CommonFrameBlueR10_n", {20, 20, 10, 10});
    nameText = make<TextItemName>(textSp, 140, 14);
    numLine = make<ChangeNumberTextBox>(textSp, textSp, 140, 74, 30, GameConfig::COLOR_DEFAULT, GameConfig::COLOR_GREEN,
                                        IconType::ITEM);
    coinLine = make<ChangeNumberTextBox>(textSp, textSp, 360, 74, 30, GameConfig::COLOR_DEFAULT,
                                         GameConfig::COLOR_DEFAULT, IconType::COIN);
}

void LaboDetailItem::setObject(const Ref<ItemData>& itemData) {
    data = itemData;
    if (icon) {
        icon->dispose();
    }
    if (statusIcon) {
        statusIcon->dispose();
    }
    icon = make<IconItem>(iconSp, 18, 14, itemData->rare, itemData->id);
    statusIcon = make<IconRecipeStatus>(iconSp, 570, 14, itemData->recipe);
    nameText->setData(itemData->name, itemData->category);

    // An item absent from the item box counts as 0 in both grades.
    const Ref<BaseData> held = GameConfig::userData->itemMap.get(itemData->id);
    beforNum = held ? held->num[BaseData::NORMAL] : 0;
    beforStar = held ? held->num[BaseData::STAR] : 0;
    beforMoney = GameConfig::userData->status->money;
    // A product without a recipe costs nothing, and its coin line is hidden.
    cost = itemData->recipeData ? itemData->recipeData->synthesisMoney : 0;
    coinLine->set_visible(cost != 0);
}

void LaboDetailItem::set_synthesisNum(int value) {
    synthesisNum = value;
    draw();
}

void LaboDetailItem::draw() {
    // Both grades are added into one figure and each synthesis counts as one piece: 3 normal and 2
    // star pieces with one synthesis show 5 to 6.
    afterNum = beforNum + beforStar + synthesisNum;
    // Not limited at zero: 100 coins and a cost of 150 give -50.
    afterMoney = beforMoney - cost * synthesisNum;
    numLine->setData(beforNum + beforStar, afterNum);
    coinLine->setData(beforMoney, afterMoney);
}

} // namespace game
