/*
 * Lets the player pick a number of pieces, sends the purchase and books the answer. setData loads
 * a record and the count already held; the plus and minus buttons then change buyNum, and drawNum
 * repaints each figure that depends on it. onOk only sends the request. The held records, the gem
 * balance and the list behind the dialog change in the answer handlers, which close the dialog
 * through onCancel when the purchase succeeded. A trunk expansion needs a second request, whose
 * answer brings the new limit.
 */
#include "game/view/ui/shop/ShopDetail.h"

#include "game/component/CommonPage.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconTool.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextExplanation.h"
#include "game/component/text/TextItemNum.h"
#include "game/config/ConfigData.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/RucksackButton.h"
#include "game/view/ui/labo/LaboCardList.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/shop/ShopList.h"
#include "platform/display/Image.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr double FRAME_WIDTH = 670;
constexpr double FRAME_HEIGHT = 660;
constexpr double TOP = (GameConfig::stageHeight - FRAME_HEIGHT) / 2;
constexpr double LEFT = CommonPage::LEFT;
// Both before-and-after lines are shifted to put their arrow at this x, so the arrows stand one
// above the other however many digits the numbers have.
constexpr double ARROW_X = 320;

// Compares the id alone. drawNum and onPlus therefore check for a tool first, while the tool
// answer handler needs no such check, since onOk sends no card that way.
bool isExpansion(int id) {
    return id == GameConfig::TOOL_TRUNKITEM || id == GameConfig::TOOL_TRUNKCARD;
}

} // namespace

void ShopDetail::init() {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, LEFT, TOP, FRAME_WIDTH, FRAME_HEIGHT, "CommonFrameRed");
    itemText = PartsManager::addTextBox(this, LEFT + 150, TOP + 36, 400, 38, 38);
    itemNumText = make<TextItemNum>(this, LEFT + 150, TOP + 86, 36);
    priceNumText = make<TextItemNum>(this, LEFT + 330, TOP + 86, 36);
    explanationText = make<TextExplanation>(this, LEFT, TOP + 146, FRAME_WIDTH, 60);
    messageText = PartsManager::addTextBox(this, 0, TOP + 258, 400, 38, 38);

    PartsManager::addTextBox(this, LEFT + 45, TOP + 332, 200, 38, 38, GameConfig::COLOR_BLUE, "購入点数");
    buyNumText = PartsManager::addTextBox(this, LEFT + 225, TOP + 312, 120, 70, 70, GameConfig::COLOR_GREEN, "1");
    unitImage = PartsManager::addImage(this, 0, TOP + 334, "ItemBoxDetailLabelBuyNumUnit");
    plusBt = make<SimpleButton>(this, LEFT + 389, TOP + 316, "LaboTopBtPlus", "CommonBtBlue128x72",
                                bind(this, &ShopDetail::onPlus));
    minusBt = make<SimpleButton>(this, LEFT + 527, TOP + 316, "LaboTopBtMinus", "CommonBtBlue128x72",
                                 bind(this, &ShopDetail::onMinus));

    haveNumText = make<ChangeNumberTextBox>(this, this, LEFT, TOP + 430, 40, GameConfig::COLOR_DEFAULT,
                                            GameConfig::COLOR_GREEN, IconType::ITEM);
    spicaText = make<ChangeNumberTextBox>(this, this, LEFT, TOP + 490, 40, GameConfig::COLOR_DEFAULT,
                                          GameConfig::COLOR_DEFAULT, IconType::SPICA);

    const double buttonY = TOP + FRAME_HEIGHT - 100;
    cancelBt = make<SimpleButton>(this, LEFT + 40, buttonY, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &ShopDetail::onCancel));
    // The 190 is a button width of 150 plus the margin of 40 that the cancel button has on the
    // left.
    buyBt = make<SimpleButton>(this, LEFT + FRAME_WIDTH - 190, buttonY, "LaboTopBtBuy", "CommonBtGreen150x72",
                               bind(this, &ShopDetail::onOk));
}

// Starts a new purchase at one piece. The dialog is reused between records, so whatever an earlier
// record hid or replaced has to be set again here before drawNum runs.
void ShopDetail::setData(const Ref<BaseData>& record, int grade, bool fromLabo) {
    if (!initFlag) {
        init();
    }
    data = record;
    star = grade;
    callItemBox = fromLabo;
    buyNum = 1;
    // The icon's class depends on the kind of record, so it is made anew each time and the former
    // one must go first.
    if (icon) {
        icon->dispose();
    }
    plusBt->set_visible(true);
    minusBt->set_visible(true);
    // drawNum hides this line for a trunk expansion and does not show it again, so the next record
    // depends on this reset.
    haveNumText->set_visible(true);
    if (data->itemType == ItemType::Card) {
        icon = make<IconCard>(this, LEFT + 30, TOP + 30, data->rare, static_cast<const CardData&>(*data).type);
    } else {
        icon = make<IconTool>(this, LEFT + 30, TOP + 30, data->id);
        // The daily drink is sold one at a time.
        const bool single = data->id == GameConfig::TOOL_KAIHUKUA;
        plusBt->set_visible(!single);
        minusBt->set_visible(!single);
    }
    itemText->set_text(data->name);
    explanationText->setData(data->explanation);
    priceNumText->setNum(data->buyPrice[0], IconType::SPICA);
    const auto held = GameConfig::userData->itemMap.get(data->id);
    // No held record counts as zero pieces.
    beforNum = held ? held->num[BaseData::NORMAL] : 0;
    drawNum();
}

void ShopDetail::drawNum() {
    buyNumText->set_text(std::to_string(buyNum));
    // The unit follows the number's right edge, so it is placed after the text is set: going from
    // 9 to 10 pushes it along.
    PartsManager::placeAfter(unitImage, buyNumText, 6);

    itemNumText->setNum(beforNum, IconType::ITEM);
    PartsManager::placeAfter(priceNumText, itemNumText, 40);
    haveNumText->setData(beforNum, beforNum + buyNum);
    haveNumText->centeringArrow(ARROW_X);
    // An expansion is used up on purchase and raises a trunk limit instead, so a change in the
    // count held would say nothing.
    if (data->itemType == ItemType::Tool && isExpansion(data->id)) {
        haveNumText->set_visible(false);
    }

    const int before = GameConfig::userData->status->spica;
    const int after = before - data->buyPrice[0] * buyNum;
    // Spending the last gem is allowed. With 10 gems and a price of 3, three pieces leave 1 and
    // can be bought; four give -2, which turns the message red and disables the buy button. onPlus
    // does not look at the balance, so this is where too large a count is stopped.
    const bool lack = after < 0;
    messageText->set_text(lack ? "スピカが足りません。" : "こちらを購入しますか？");
    messageText->set_color(lack ? GameConfig::COLOR_RED : GameConfig::COLOR_DEFAULT);
    CommonPage::center(messageText);
    buyBt->set_isEnabled(!lack);
    spicaText->setData(before, after, lack);
    spicaText->centeringArrow(ARROW_X);
}

void ShopDetail::onPlus() {
    // Keeps the total held after the purchase within MAX_HELD. With 97 held, the count goes from 1
    // to 2, as 98 is below 99, and then stays there.
    if (beforNum + buyNum < MAX_HELD) {
        ++buyNum;
    }
    if (data->itemType == ItemType::Tool && isExpansion(data->id)) {
        const PlayerStatus& status = *GameConfig::userData->status;
        const bool items = data->id == GameConfig::TOOL_TRUNKITEM;
        const int slot = items ? ConfigData::ITEM_TRUNK_LIMIT_SLOT : ConfigData::CARD_TRUNK_LIMIT_SLOT;
        const int limit = items ? status.itemTrunkLimit : status.cardTrunkLimit;
        // Each expansion adds ten places; the count to buy never drops below one.
        const int cap = std::max(1, (slot - limit) / 10);
        // With a slot limit of 200 and a present limit of 175, the division gives 2, so a press
        // that made the count 3 is cut back to 2.
        buyNum = std::min(buyNum, cap);
    }
    drawNum();
}

void ShopDetail::onMinus() {
    buyNum = Utility::countAfterMinus(buyNum);
    drawNum();
}

// Nothing is booked here. The answer handlers read data and buyNum again, so both must still
// describe this purchase when the answer arrives.
void ShopDetail::onOk() {
    if (data->itemType == ItemType::Card) {
        GameConfig::transmission->shopServiceBuyCard(data->id, buyNum,
                                                     bind(this, &ShopDetail::onShopServiceBuyCardResult));
    } else {
        GameConfig::transmission->shopServiceBuyTool(data->id, buyNum,
                                                     bind(this, &ShopDetail::onShopServiceBuyToolResult));
    }
}

void ShopDetail::addHeld(int id, const BaseData& model) {
    auto& itemMap = GameConfig::userData->itemMap;
    if (const auto held = itemMap.get(id)) {
        held->num[BaseData::NORMAL] += buyNum;
        return;
    }
    // A copy is stored, so later changes to the held count do not reach the shop's or the master's
    // record. The counts the copy brought along are replaced by the number bought.
    const auto made = model.clone();
    made->num = {buyNum, 0};
    itemMap.set(id, made);
}

bool ShopDetail::onShopServiceBuyToolResult(const ServiceResult& answer) {
    // Comes before the check for success, so the wait also ends when the purchase was refused.
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    const int id = data->id;
    if (id == GameConfig::TOOL_KAIHUKUA) {
        addHeld(GameConfig::TOOL_KAIHUKUA, *data);
        // One purchase of the first drink also yields as many of the second. The shop's row for
        // the first drink shows the count of the second, so that count has to rise here for the
        // row to change.
        if (const auto second = GameConfig::master->toolMaster.map.get(GameConfig::TOOL_KAIHUKUB)) {
            addHeld(GameConfig::TOOL_KAIHUKUB, *second);
        }
    } else if (!isExpansion(id)) {
        addHeld(id, *data);
    }
    GameConfig::soundManager->seRequest(SeKind::Buy);
    if (id == GameConfig::TOOL_KAIHUKUA) {
        // Must be stored before redrawOrigin, because the redrawn row reads this moment to decide
        // whether the drink is sold out for today.
        GameConfig::shared_obj->set(ShopList::KAIHUKU_TIME, GameConfig::nowTime);
        GameConfig::shared_obj->flush();
    } else if (isExpansion(id)) {
        // An expansion is put to use at once.
        GameConfig::transmission->stageServiceUseTool(id, buyNum, std::string(),
                                                      bind(this, &ShopDetail::stageServiceUseToolResult));
    } else if (id == GameConfig::TOOL_BARRIER && PageManager::earth->initFlag && PageManager::earth->barrierBt) {
        // The button shows a count of its own and exists only once the earth page has been built,
        // hence the two checks before it.
        PageManager::earth->barrierBt->setNum();
    }
    redrawOrigin(ItemType::Tool);
    // The balance is taken from the answer rather than worked out from the price, so the client
    // ends up with the server's figure.
    GameConfig::userData->status->spica = answer["kakinStone"].toInt();
    PageManager::basic->setSpica(GameConfig::userData->status->spica);
    onCancel();
    return true;
}

bool ShopDetail::onShopServiceBuyCardResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    addHeld(data->id, *data);
    redrawOrigin(ItemType::Card);
    GameConfig::userData->status->spica = answer["kakinStone"].toInt();
    PageManager::basic->setSpica(GameConfig::userData->status->spica);
    GameConfig::soundManager->seRequest(SeKind::Buy);
    onCancel();
    PageManager::waitWindow->wait(false);
    return true;
}

// Handles the answer to the use of an expansion. It reads nothing of the dialog's own state, so it
// does not matter that the purchase's handler has closed the dialog.
bool ShopDetail::stageServiceUseToolResult(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    PlayerStatus& status = *GameConfig::userData->status;
    // Each limit is replaced only if the answer carries it; the other trunk keeps its value.
    if (answer.has("itemTrunkLimit")) {
        status.itemTrunkLimit = answer["itemTrunkLimit"].toInt();
        // Shown as items over room: 12 items and a new limit of 60 read 12/60.
        PageManager::earth->ruckBt->set_setNumText(std::to_string(PageManager::earthRucksack->itemNum) + "/" +
                                                   std::to_string(status.itemTrunkLimit));
    }
    if (answer.has("cardTrunkLimit")) {
        status.cardTrunkLimit = answer["cardTrunkLimit"].toInt();
    }
    // The rows of the expansions show the trunk limits and are disabled at the highest one, so
    // they are drawn again from the values just stored.
    PageManager::shopList->reDraw(ItemType::Tool);
    return true;
}

// The list to refresh is the one the dialog was opened from. The laboratory's list may not exist,
// and then nothing is redrawn.
void ShopDetail::redrawOrigin(ItemType kind) {
    if (!callItemBox) {
        PageManager::shopList->reDraw(kind);
    } else if (const auto& cards = PageManager::laboSynthesis->laboCardList) {
        cards->reDraw();
    }
}

void ShopDetail::clearOrigin() {
    if (!callItemBox) {
        PageManager::shopList->selectClear();
    } else if (const auto& cards = PageManager::laboSynthesis->laboCardList) {
        cards->selectClear();
    }
}

// Serves the cancel button and the end of a successful purchase alike; clearing the selection
// leaves no row marked in the list behind.
void ShopDetail::onCancel() {
    closeSubPage();
    clearOrigin();
}

} // namespace game
