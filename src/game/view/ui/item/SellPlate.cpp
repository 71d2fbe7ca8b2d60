/*
 * Lets the player choose how many pieces to sell, sends the sale and spreads the answer over the
 * pages that show the item. setData takes a snapshot of the count, price and money; plus and minus
 * change only saleNum, and drawNum works out the rest from the snapshot. Nothing in the record or
 * the user data changes until the server's answer arrives. The plate starts hidden, and the back
 * button hides it again and tells the item detail.
 */
#include "game/view/ui/item/SellPlate.h"

#include "game/component/CommonPage.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/item/ItemDetail.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/item/ItemListItem.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double LEFT = CommonPage::LEFT;
constexpr double WIDTH = CommonPage::WIDTH;
constexpr double QUESTION_Y = 640;
constexpr double PRICE_Y = 706;
constexpr double COUNT_Y = 790;
constexpr double CHANGE_Y = 900;
constexpr double ARROW_X = 320;

} // namespace

SellPlate::SellPlate(Sprite* parent) {
    PartsManager::place(parent, this, 0, 0);
    set_visible(false);
    const auto question =
        PartsManager::addTextBox(this, 0, QUESTION_Y, 400, 40, 40, GameConfig::COLOR_DEFAULT, "いくつ売りますか？");
    question->set_x(LEFT + (WIDTH - question->get_width()) / 2);

    // The label and the number share one sprite, so that drawNum can centre them as a unit.
    priceLine = PartsManager::addSprite(this, 0, PRICE_Y);
    const auto priceLabel = PartsManager::addImage(priceLine, 0, 0, "ItemBoxDetailLabelBuyPrice");
    priceNumText = make<TextItemNum>(priceLine, priceLabel->get_width() + 12, 0, 40);

    PartsManager::addTextBox(this, 74, COUNT_Y + 20, 200, 38, 38, GameConfig::COLOR_BLUE, "販売点数");
    saleNumText = PartsManager::addTextBox(this, 250, COUNT_Y, 120, 70, 70, GameConfig::COLOR_RED, "0");
    unitImage = PartsManager::addImage(this, 0, COUNT_Y + 22, "ItemBoxDetailLabelBuyNumUnit");
    make<SimpleButton>(this, 398, COUNT_Y + 4, "LaboTopBtPlus", "CommonBtBlue128x72", bind(this, &SellPlate::onPlus));
    make<SimpleButton>(this, 538, COUNT_Y + 4, "LaboTopBtMinus", "CommonBtBlue128x72", bind(this, &SellPlate::onMinus));

    itemNumText = make<ChangeNumberTextBox>(this, this, LEFT, CHANGE_Y, 40, GameConfig::COLOR_DEFAULT,
                                            GameConfig::COLOR_RED, IconType::ITEM);
    moneyText = make<ChangeNumberTextBox>(this, this, LEFT, CHANGE_Y + 60, 40, GameConfig::COLOR_DEFAULT,
                                          GameConfig::COLOR_GREEN, IconType::COIN);

    backBt = CommonPage::addBackButton(this, bind(this, &SellPlate::onBackPage));
    saleBt = CommonPage::addActionButton(this, "ShopTopBtSale", bind(this, &SellPlate::onSell));
}

// Starts a new choice at 0 pieces, which also leaves the sale button disabled. The money is read
// from the user data at this moment, so a change made there later shows only after another call.
void SellPlate::setData(const Ref<BaseData>& record, int grade) {
    data = record;
    star = grade;
    saleNum = 0;
    beforNum = afterNum = data->num[star];
    salePrice = data->salePrice[star];
    beforMoney = afterMoney = GameConfig::userData->status->money;
    priceNumText->setNum(salePrice, IconType::COIN);
    drawNum();
}

// Stops at the count held: with 3 pieces, a fourth press leaves saleNum at 3.
void SellPlate::onPlus() {
    if (beforNum > saleNum) {
        ++saleNum;
    }
    drawNum();
}

void SellPlate::onMinus() {
    // The minus button never takes the count back to nothing.
    saleNum = Utility::countAfterMinus(saleNum);
    drawNum();
}

// Derives both results from the snapshot instead of adjusting them step by step, so repeated calls
// cannot drift. With 10 held, 3 chosen, a price of 50 and 200 coins, it shows 10 to 7 and 200 to
// 350.
void SellPlate::drawNum() {
    afterNum = beforNum - saleNum;
    afterMoney = beforMoney + saleNum * salePrice;
    saleNumText->set_text(std::to_string(saleNum));
    // The unit follows the number, whose width changes with its digits, so it is placed after the
    // text is set.
    PartsManager::placeAfter(unitImage, saleNumText, 10);
    itemNumText->setData(beforNum, afterNum);
    itemNumText->centeringArrow(ARROW_X);
    moneyText->setData(beforMoney, afterMoney);
    moneyText->centeringArrow(ARROW_X);
    priceLine->set_x(LEFT + (WIDTH - priceLine->get_width()) / 2);
    saleBt->set_isEnabled(saleNum > 0);
}

void SellPlate::onSell() {
    GameConfig::transmission->homeServiceSellItem(data->id, saleNum, star,
                                                  bind(this, &SellPlate::onHomeServiceSellItemResult));
}

// On failure the error goes to the game logic and the counts and money stay as they were. On
// success the numbers come from the answer, not from afterNum and afterMoney.
bool SellPlate::onHomeServiceSellItemResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // The locals keep to the record and grade on display here, even if data and star are set anew
    // while the pages below are refreshed.
    const Ref<BaseData> record = data;
    const int grade = star;
    const int left = answer["num"].toInt();
    record->num[grade] = left;
    // A material is shown from a copy; the player's own record of the item must learn the count as well.
    if (const auto held = GameConfig::userData->itemMap.get(record->id); held && held != record) {
        held->num[grade] = left;
    }
    PageManager::itemDetail->setData(record, grade);
    // Must come before setData below, which reads the money for its new snapshot. That call also
    // puts saleNum back to 0, so the next sale needs a new choice.
    GameConfig::userData->status->money = answer["money"].toInt();
    PageManager::basic->setMoney(GameConfig::userData->status->money);
    setData(record, grade);

    // The record knows its row only weakly, and the row may be gone by the time the answer
    // arrives. The list is then asked by id as well, which reaches rows drawn from another copy of
    // the record.
    const auto row = record->item.lock();
    if (row) {
        row->reDraw();
    }
    PageManager::itemList->reDrawRecord(record->id);
    // Closing comes last, after the record, the money and the rows have taken the new values.
    if (answer["itemNum"].toInt() == 0) {
        PageManager::itemDetail->onClosePage();
    }
    PageManager::waitWindow->wait(false);
    return true;
}

void SellPlate::onBackPage() {
    set_visible(false);
    PageManager::itemDetail->offSale();
}

} // namespace game
