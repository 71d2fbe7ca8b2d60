/*
 * Shows one recipe with its price and the counts before and after buying it, and carries out the
 * purchase. setData refills the widgets and decides whether the buy button works; onOk sends the
 * request and closes the overlay without waiting for the answer. A successful answer updates the
 * coins, reports the purchase to the game logic, reloads the shop list and then requests the
 * player's status. A failed one only raises an alert.
 */
#include "game/view/ui/earth/EarthShopDetail.h"

#include "game/common/IconType.h"
#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/icon/IconRecipe.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/component/text/TextExplanation.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthShop.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr Point FRAME_PLACE{60, 425};
constexpr double FRAME_WIDTH = 600;
constexpr double FRAME_HEIGHT = 650;
/// The three lines of counts share the column of their arrows; the item box's count ends where the others' do.
constexpr double ARROW_X = 330;
constexpr double COUNT_END = ARROW_X - 15;
constexpr double MARK_GAP = 8;
// Measured from the frame's foot, 650 - 97 = 553, so the buttons follow a change of the frame's
// height.
constexpr double BUTTON_Y = FRAME_HEIGHT - 97;

} // namespace

void EarthShopDetail::init() {
    PageSubBase::init();
    // Nearly all widgets below hang on this sprite or its layers, so their positions count from
    // the frame's corner, not the page's.
    frameLayer = PartsManager::addSprite(this, FRAME_PLACE.x, FRAME_PLACE.y, true, true);
    PartsManager::add9ScaleFrame(frameLayer, 0, 0, FRAME_WIDTH, FRAME_HEIGHT, "CommonFrameBlue");
    textLayer = PartsManager::addSprite(frameLayer, 0, 0);
    colorLayer = PartsManager::addSprite(frameLayer, 0, 0);

    nameText = make<TextItemName>(textLayer, 160, 40);
    priceText = make<TextItemNum>(textLayer, 160, 92, 36);
    explanation = make<TextExplanation>(textLayer, 0, 160, FRAME_WIDTH, 90);
    const auto line = PartsManager::addImage(frameLayer, 25, 262, "CommonPartitionLine");
    line->set_width(FRAME_WIDTH - 50);
    // Both labels take the same place; setData shows exactly one of them.
    buyLabel = PartsManager::addImage(frameLayer, 0, 282, "EarthInfoLabelBuy");
    notBuyLabel = PartsManager::addImage(frameLayer, 0, 282, "EarthInfoLabelNotBuy");
    CommonPage::center(buyLabel, FRAME_WIDTH);
    CommonPage::center(notBuyLabel, FRAME_WIDTH);

    itemBoxIcon = PartsManager::addImage(frameLayer, 0, 352, "BarTopItemBoxIcon_n");
    itemBoxIcon->set_scale(0.6);
    itemBoxText = PartsManager::addTextBox(textLayer, 0, 350, 200, 40, 40, 0xFFFFFF);
    rucksackLine = make<ChangeNumberTextBox>(textLayer, colorLayer, 0, 410, 40, GameConfig::COLOR_DEFAULT,
                                             GameConfig::COLOR_GREEN, IconType::RUCK);
    moneyLine = make<ChangeNumberTextBox>(textLayer, colorLayer, 0, 470, 40, GameConfig::COLOR_DEFAULT,
                                          GameConfig::COLOR_RED, IconType::COIN);

    cancelBt = make<SimpleButton>(frameLayer, 50, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthShopDetail::onCancel));
    buyBt = make<SimpleButton>(frameLayer, 400, BUTTON_Y, "EarthBtBuy", "CommonBtBlue150x72",
                               bind(this, &EarthShopDetail::onOk));
}

void EarthShopDetail::setData(const Ref<RecipeData>& entry) {
    if (!initFlag) {
        init();
    }
    data = entry;
    // Unlike the texts, the icon is made anew for each entry, so the old one is taken off the
    // frame first or it would stay there under its successor.
    if (icon) {
        icon->removeFromParent();
        icon->dispose();
    }
    icon = make<IconRecipe>(frameLayer, 40, 30);
    nameText->setData(entry->name);
    explanation->setData(entry->explanation);

    const int price = entry->buyPrice[BaseData::NORMAL];
    const int money = GameConfig::userData->status->money;
    priceText->setNum(price, IconType::COIN);
    // The player may have no record for this id, which counts as 0.
    const auto held = GameConfig::userData->itemMap.get(entry->id);
    itemBoxText->set_text(std::to_string(held ? held->num[BaseData::NORMAL] : 0));
    // Aligns the count to the right at 330 - 15 = 315: a text 60 wide starts at 255, and its icon
    // ends 8 before that, at 247. The text must be set first because its width is measured.
    itemBoxText->set_x(COUNT_END - itemBoxText->textField->get_textWidth());
    itemBoxIcon->set_x(itemBoxText->get_x() - itemBoxIcon->get_width() - MARK_GAP);
    // This pair is fixed and not read from the player's data.
    rucksackLine->setData(0, 1);
    rucksackLine->centeringArrow(ARROW_X);
    // With 500 coins and a price of 120 the line goes from 500 to 380. If the price is 600 the
    // second number is -100, while the buy button is off.
    moneyLine->setData(money, money - price);
    moneyLine->centeringArrow(ARROW_X);

    // A price equal to the coins held is still affordable and leaves 0.
    const bool affordable = price <= money;
    buyBt->set_isEnabled(affordable);
    buyLabel->set_visible(affordable);
    notBuyLabel->set_visible(!affordable);
}

void EarthShopDetail::onOk() {
    buy(0, data->id);
    PageManager::earthShop->selectClear();
    closeSubPage();
}

void EarthShopDetail::buy(int cardId, int recipeId) {
    // Kept for the answer handler, because by the time the answer comes data may already hold
    // another entry.
    boughtRecipe = recipeId;
    const Ref<Node>& node = GameConfig::gameLogic->playerNowNode;
    // Without a current node the request carries 0 as the node's id.
    GameConfig::transmission->stageServiceBuy(node ? node->id : 0, recipeId, cardId,
                                              bind(this, &EarthShopDetail::onStageServiceBuyResult));
}

bool EarthShopDetail::onStageServiceBuyResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error(), answer);
        return false;
    }
    // The balance comes from the answer and is not worked out from the price shown.
    GameConfig::userData->status->money = answer["money"].toInt();
    PageManager::basic->setMoney(GameConfig::userData->status->money);
    // Reported before the reload, since loadPage reads the offer back from the game logic.
    GameConfig::gameLogic->buyRecipe(boughtRecipe);
    PageManager::earthShop->loadPage();
    GameConfig::soundManager->seRequest(SeKind::Buy);
    GameConfig::transmission->homeServiceGetPlayerStatus(
        bind(this, &EarthShopDetail::onHomeServiceGetPlayerStatusResult));
    return true;
}

bool EarthShopDetail::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    return GameConfig::gameLogic->takeReloadedStatus(answer);
}

void EarthShopDetail::onCancel() {
    // Clears the row's selection just as onOk does, but sends no request.
    PageManager::earthShop->selectClear();
    closeSubPage();
}

} // namespace game
