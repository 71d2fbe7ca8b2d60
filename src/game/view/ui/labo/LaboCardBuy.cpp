/*
 * Shows an overlay where the player chooses how many of one card to buy, with the gems and the
 * cards before and after. setData must come first: it builds the parts when needed, takes the card
 * and starts the count at 1. Plus and minus change buyNum, and drawNum recomputes the other
 * numbers from it. Buying hands the card's row to the synthesis page and closes the overlay;
 * cancelling only closes it.
 */
#include "game/view/ui/labo/LaboCardBuy.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/roulette/LaboCardListItem.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double FRAME_WIDTH = 670;
constexpr double FRAME_HEIGHT = 520;

} // namespace

void LaboCardBuy::init() {
    PageSubBase::init();
    container = PartsManager::addSprite(this, 26, 416, true, true);
    PartsManager::add9ScaleFrame(container, 0, 0, FRAME_WIDTH, FRAME_HEIGHT, "CommonFrameRed");

    // Name and question sit in a sprite of their own, so that setData can centre the whole
    // sentence whatever the length of the name.
    questionLine = PartsManager::addSprite(container, 0, 40);
    nameText = PartsManager::addTextBox(questionLine, 0, 0, 300, 40, 40, GameConfig::COLOR_BLUE);
    questionText =
        PartsManager::addTextBox(questionLine, 0, 0, 300, 40, 40, GameConfig::COLOR_DEFAULT, "を購入しますか？");

    PartsManager::addTextBox(container, 150, 112, 200, 36, 36, GameConfig::COLOR_DEFAULT, "必要スピカ");
    PartsManager::addImage(container, 350, 110, "BarTopGemIcon_n");
    priceText = PartsManager::addTextBox(container, 400, 112, 150, 36, 36);
    PartsManager::addScale3Image(container, 90, 170, 65, 8, 490);

    PartsManager::addImage(container, 60, 215, "LaboBuyLabelCount");
    countText = PartsManager::addTextBox(container, 200, 190, 150, 80, 80, GameConfig::COLOR_GREEN, "1");
    unitImage = PartsManager::addImage(container, 0, 215, "ItemBoxDetailLabelBuyNumUnit");
    make<SimpleButton>(container, 382, 200, "LaboTopBtPlus", "CommonBtBlue128x72", bind(this, &LaboCardBuy::onPlus));
    make<SimpleButton>(container, 520, 200, "LaboTopBtMinus", "CommonBtBlue128x72", bind(this, &LaboCardBuy::onMinus));

    spicaLine = make<ChangeNumberTextBox>(container.get(), container.get(), 60, 310, 34, GameConfig::COLOR_DEFAULT,
                                          GameConfig::COLOR_DEFAULT, IconType::SPICA);
    cardLine = make<ChangeNumberTextBox>(container.get(), container.get(), 370, 310, 34, GameConfig::COLOR_DEFAULT,
                                         GameConfig::COLOR_DEFAULT, IconType::ITEM);

    make<SimpleButton>(container, 40, 410, "CommonBtCancel", "CommonBtRed150x72", bind(this, &LaboCardBuy::onBackPage));
    make<SimpleButton>(container, FRAME_WIDTH - 190, 410, "LaboTopBtBuy", "CommonBtGreen150x72",
                       bind(this, &LaboCardBuy::onBuyCard));
}

// Can be called before the page was ever shown, so it builds the parts itself if init has not run.
// The card and its data must not be null.
void LaboCardBuy::setData(LaboCardListItem* card) {
    if (!initFlag) {
        init();
    }
    nowCard = card;
    buyNum = 1;
    price = card->data->buyPrice[0];
    nameText->set_text(card->data->name);
    // The order matters: the question is put behind the name once the name has its text, and the
    // line is centred once both are in place.
    PartsManager::placeAfter(questionText, nameText, 0);
    CommonPage::center(questionLine, FRAME_WIDTH);
    drawNum();
}

// Having exactly the price is enough: 90 gems cover 3 cards at 30.
bool LaboCardBuy::checkNum() const {
    return GameConfig::userData->status->spica >= price * buyNum;
}

// Reads the gems and the cards held afresh on each call instead of keeping them from setData. With
// 100 gems, a price of 30 and a count of 3, it shows a cost of 90 and 100 to 10.
void LaboCardBuy::drawNum() {
    countText->set_text(std::to_string(buyNum));
    PartsManager::placeAfter(unitImage, countText, 10);
    priceText->set_text(std::to_string(price * buyNum));
    brforSpca = GameConfig::userData->status->spica;
    afterSpca = brforSpca - price * buyNum;
    // A card the player does not hold has no entry in the map and counts as 0. Only the normal
    // grade is counted.
    const Ref<BaseData> held = nowCard ? GameConfig::userData->itemMap.get(nowCard->data->id) : nullptr;
    brforNum = held ? held->num[BaseData::NORMAL] : 0;
    afterNum = brforNum + buyNum;
    spicaLine->setData(brforSpca, afterSpca);
    cardLine->setData(brforNum, afterNum);
}

// Raises the count first, because checkNum judges buyNum itself, and takes the step back if the
// gems fall short. With 100 gems at 30 each, 3 goes to 4, which needs 120, and returns to 3.
// MAX_NUM is the upper limit even when the gems would cover more.
void LaboCardBuy::onPlus() {
    if (buyNum < MAX_NUM) {
        ++buyNum;
        if (!checkNum()) {
            --buyNum;
        }
    }
    drawNum();
}

void LaboCardBuy::onMinus() {
    buyNum = Utility::countAfterMinus(buyNum);
    drawNum();
}

void LaboCardBuy::onBuyCard() {
    if (nowCard) {
        // The count travels on the row, so it has to be written before the page receives the row.
        nowCard->buyNum = buyNum;
        PageManager::laboSynthesis->buyCard(nowCard.get());
    }
    closeSubPage();
}

void LaboCardBuy::onBackPage() {
    closeSubPage();
}

} // namespace game
