/*
 * Shows the outcome of one synthesis and settles it in the user data at the same time. setData
 * switches between the success texts and the failure text, then has the made pieces counted and
 * the cost paid, and the three number lines show the before and after figures those steps leave in
 * the fields. Because showing the result also takes the coins, setData must run once per
 * synthesis; a second call would charge again.
 */
#include "game/view/ui/labo/complete/LaboSynthesisCompleteItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextItemId.h"
#include "game/component/text/TextItemName.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/labo/LaboList.h"

namespace game {

namespace {

constexpr double NAME_X = 160;
constexpr double NAME_Y = 60;
constexpr double MADE_Y = 110;
constexpr double LINES_Y = 180;
constexpr double FAILURE_WIDTH = 620;

} // namespace

LaboSynthesisCompleteItem::LaboSynthesisCompleteItem(Sprite* parent)
    : imageLayer(PartsManager::addSprite(parent, 0, 0)), textLayer(PartsManager::addSprite(parent, 0, 0)),
      iconLayer(PartsManager::addSprite(parent, 0, 0)), colorLayer(PartsManager::addSprite(parent, 0, 0)) {
    idText = make<TextItemId>(textLayer, NAME_X, 22);
    nameText = make<TextItemName>(textLayer, NAME_X, NAME_Y);
    // The three parts of the sentence hang under one sprite, so setData can hide or show them with
    // a single switch. They all start at x 0 and are spread out once the count is known.
    madeLine = PartsManager::addSprite(textLayer, NAME_X, MADE_Y);
    gaText = PartsManager::addTextBox(madeLine, 0, 0, 40, 38, 38, GameConfig::COLOR_DEFAULT, "が");
    countText = PartsManager::addTextBox(madeLine, 0, 0, 80, 38, 38, GameConfig::COLOR_GREEN);
    unitText = PartsManager::addTextBox(madeLine, 0, 0, 300, 38, 38, GameConfig::COLOR_DEFAULT, "個できました。");
    failureText = PartsManager::addTextBox(textLayer, 0, NAME_Y + 20, FAILURE_WIDTH, 38, 34, GameConfig::COLOR_DEFAULT,
                                           "失敗でアイテムたちがダメになりました。");
    // Centres the text in a band that starts at x 25. A text 580 wide goes to 25 + (620 - 580) / 2
    // = 45.
    failureText->set_x(25 + (FAILURE_WIDTH - failureText->get_width()) / 2);
    numLine = make<ChangeNumberTextBox>(textLayer, colorLayer, 60, LINES_Y, 34, GameConfig::COLOR_DEFAULT,
                                        GameConfig::COLOR_GREEN, IconType::ITEM);
    starLine = make<ChangeNumberTextBox>(textLayer, colorLayer, 350, LINES_Y, 34, GameConfig::COLOR_DEFAULT,
                                         GameConfig::COLOR_GREEN, IconType::STAR);
    moneyLine = make<ChangeNumberTextBox>(textLayer, colorLayer, 60, LINES_Y + 50, 34, GameConfig::COLOR_DEFAULT,
                                          GameConfig::COLOR_DEFAULT, IconType::COIN);
    starImage = PartsManager::addImage(imageLayer, 22, 12, "BarTopStarIcon_n", false);
}

// Runs for a failure as well as a success. With 1000 coins and a cost of 300 it stores 700 and
// passes that to the basic page. Nothing stops the result at zero here.
void LaboSynthesisCompleteItem::payCost(int cost) {
    beforMoney = GameConfig::userData->status->money;
    afterMoney = beforMoney - cost;
    GameConfig::userData->status->money = afterMoney;
    PageManager::basic->setMoney(afterMoney);
}

void LaboSynthesisCompleteItem::addMade(const ItemData& itemData, int normalMade, int starMade) {
    Ref<BaseData> held = GameConfig::userData->itemMap.get(itemData.id);
    if (!held) {
        held = itemData.clone();
        held->num = {};
    }
    beforNum = held->num[BaseData::NORMAL];
    beforStar = held->num[BaseData::STAR];
    // One synthesis counts in one grade only, and normal wins. With 4 normal and 1 star held, 2
    // normal made give 4 to 6 and leave the star figure at 1 to 1.
    if (normalMade > 0) {
        afterNum = beforNum + normalMade;
        held->num[BaseData::NORMAL] = afterNum;
        afterStar = beforStar;
    } else {
        afterNum = beforNum;
        afterStar = beforStar + starMade;
        held->num[BaseData::STAR] = afterStar;
    }
}

void LaboSynthesisCompleteItem::setData(int cost, int isStar, const Ref<ItemData>& itemData, bool isKnown) {
    // The old icon goes first because a failure or an unknown item creates no new one to replace
    // it.
    disposeHeld(icon);
    const bool made = static_cast<bool>(itemData);
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{idText, madeLine}) {
        part->set_visible(made);
    }
    nameText->set_visible(made && isKnown);
    numLine->set_visible(made);
    starLine->set_visible(made);
    moneyLine->set_visible(made);
    failureText->set_visible(!made);
    starImage->set_visible(made && isStar == 1);
    if (!made) {
        payCost(cost);
        return;
    }

    if (isKnown) {
        icon = make<IconItem>(iconLayer, 40, 22, itemData->rare, itemData->id);
        nameText->setData(itemData->name, itemData->category);
    }
    idText->setData(itemData->id);
    const int normalMade = itemData->num[BaseData::NORMAL];
    const int starMade = itemData->num[BaseData::STAR];
    // Uses the same test as addMade, so the number in the sentence is the number counted.
    countText->set_text(std::to_string(normalMade > 0 ? normalMade : starMade));
    // Placement depends on text widths, so it follows set_text and runs left to right: the unit is
    // placed from the count's new position.
    PartsManager::placeAfter(countText, gaText, 4);
    PartsManager::placeAfter(unitText, countText, 4);

    addMade(*itemData, normalMade, starMade);
    payCost(cost);
    numLine->setData(beforNum, afterNum);
    starLine->setData(beforStar, afterStar);
    moneyLine->setData(beforMoney, afterMoney);
    // Comes after the counts have changed, since list rows read their numbers from the item box
    // when they redraw.
    PageManager::laboList->reDraw();
}

} // namespace game
