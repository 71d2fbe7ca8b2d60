/*
 * Draws one tool or card of the shop's list and decides whether it can be bought now. The
 * constructor makes only the fixed parts; setObject fills them, taking the count held, deriving an
 * Offer from it and drawing the row to match. reDraw repeats this for the same record, so a change
 * in the user data shows only after such a call. Both the buy button and a selection of the row
 * lead through onSelect to the list, which opens the purchase dialog.
 */
#include "game/view/ui/shop/ShopListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconTool.h"
#include "game/component/text/TextItemNum.h"
#include "game/component/text/TextLimit.h"
#include "game/config/ConfigData.h"
#include "game/core/Utility.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/shop/ShopList.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr double ICON_X = 35;
constexpr double ICON_Y = 30;
constexpr double TEXT_X = 150;
constexpr double BUY_X = 485;
constexpr double BUY_Y = 44;

} // namespace

ShopListItem::ShopListItem(const Ref<BaseData>& /*record*/, double width, double height) : ListItemBase(width, height) {
    itemText = PartsManager::addTextBox(textSp, TEXT_X, 36, 300, 38, 38);
    itemNumText = make<TextItemNum>(textSp, TEXT_X, 84, 36);
    priceNumText = make<TextItemNum>(textSp, TEXT_X + 170, 84, 36);
    buyBt =
        make<SimpleButton>(buttonSp, BUY_X, BUY_Y, "EarthBtBuy", "CommonBtBlue150x72", bind(this, &ShopListItem::onOk));
    limitTimeText = make<TextLimit>(textSp, imageSp, BUY_X + 75, BUY_Y + 18, TextAlign::CENTER);
    limitTimeText->set_isVisible(false);
}

bool ShopListItem::boughtDrinkToday() const {
    const Value stored = GameConfig::shared_obj->get(ShopList::KAIHUKU_TIME);
    // A missing entry means the drink was not bought, and it is tested before the value is read as
    // a number. Otherwise the two moments are compared by their formatted text, not by the hours
    // between them.
    return !stored.isNone() && Utility::setDateFormat(stored.toNumber()) == Utility::setDateFormat(GameConfig::nowTime);
}

void ShopListItem::setObject(const Ref<BaseData>& record, int grade) {
    data = record;
    star = grade;
    // The link back is weak because the row already holds the record; two strong links would keep
    // both alive for good.
    data->item = Weak<ListItemBase>(this);
    disposeHeld(icon);
    // The row may have shown a drink's waiting time before, with the button hidden, so both are
    // put back before the new offer is drawn.
    limitTimeText->set_isVisible(false);
    buyBt->set_visible(true);

    const int heldNum = heldCount();
    const Offer offer = offerFor(heldNum);
    const Color color = offer.enabled ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    if (offer.drinkSoldOut) {
        showDrinkWait(color);
    }
    drawRecord(heldNum, color, offer.enabled);
    buyBt->set_isEnabled(offer.enabled);
    // A row that cannot be bought refuses touches on its frame as well, not just on the button.
    frameBt->set_touchable(offer.enabled);
}

// Only this lookup swaps the id; price, name and icon still come from the row's own record.
int ShopListItem::heldCount() const {
    const int id = data->id;
    // The first drink is held under the second, which counts both.
    const int heldId = id == GameConfig::TOOL_KAIHUKUA ? GameConfig::TOOL_KAIHUKUB : id;
    const auto held = GameConfig::userData->itemMap.get(heldId);
    return held ? held->num[BaseData::NORMAL] : 0;
}

ShopListItem::Offer ShopListItem::offerFor(int heldNum) const {
    // The same ceiling as in the purchase dialog: with 98 held one more can be bought, with 99 the
    // row is disabled.
    Offer offer{.enabled = heldNum < 99};
    // Cards know no limit but the count held; the trunk and daily rules below are for tools.
    if (data->itemType != ItemType::Tool) {
        return offer;
    }
    const PlayerStatus& status = *GameConfig::userData->status;
    const int id = data->id;
    const bool trunkFull =
        (id == GameConfig::TOOL_TRUNKITEM && status.itemTrunkLimit >= ConfigData::ITEM_LIMIT_VALUE) ||
        (id == GameConfig::TOOL_TRUNKCARD && status.cardTrunkLimit >= ConfigData::CARD_LIMIT_VALUE);
    if (trunkFull) {
        offer.enabled = false;
    } else if (id == GameConfig::TOOL_KAIHUKUA && boughtDrinkToday()) {
        offer.enabled = false;
        // Kept apart from enabled because only this case swaps the button for the waiting time. A
        // first drink refused for its count of 99 alone keeps its disabled button.
        offer.drinkSoldOut = true;
    }
    return offer;
}

// If the player status has no entry for the drink, the row shows neither the button nor a time.
void ShopListItem::showDrinkWait(Color color) {
    buyBt->set_visible(false);
    // The time left is the one the last player status gave; it is not counted down here.
    if (const auto limit = GameConfig::userData->status->dayBuyLimitToolMap.get(GameConfig::TOOL_KAIHUKUA)) {
        limitTimeText->setTime(limit->buyRemainTime, color);
        limitTimeText->set_isVisible(true);
    }
}

// Overwrites icon without disposing of the old one, so setObject has to release that beforehand.
void ShopListItem::drawRecord(int heldNum, Color color, bool enabled) {
    const PlayerStatus& status = *GameConfig::userData->status;
    const int id = data->id;
    // The trunk ids below are tested together with this flag, so a card that happened to have the
    // same number would still show its count held.
    const bool tool = data->itemType == ItemType::Tool;
    if (tool) {
        icon = make<IconTool>(iconSp, ICON_X, ICON_Y, id, enabled);
    } else {
        icon = make<IconCard>(iconSp, ICON_X, ICON_Y, data->rare, static_cast<const CardData&>(*data).type, enabled);
    }
    itemText->set_color(color);
    itemText->set_text(data->name);
    // A trunk extension shows the trunk's present room rather than a count held.
    if (id == GameConfig::TOOL_TRUNKITEM && tool) {
        itemNumText->setNum(status.itemTrunkLimit, IconType::RUCK, color, enabled);
    } else if (id == GameConfig::TOOL_TRUNKCARD && tool) {
        itemNumText->setNum(status.cardTrunkLimit, IconType::RUCK, color, enabled);
    } else {
        itemNumText->setNum(heldNum, IconType::ITEM, color, enabled);
    }
    priceNumText->setNum(data->buyPrice[0], IconType::SPICA, color, enabled);
    // The price starts where the count ends, so it is placed after both texts have been set.
    PartsManager::placeAfter(priceNumText, itemNumText, 40);
}

// A row that was never filled has no record and is left alone.
void ShopListItem::reDraw() {
    if (data) {
        setObject(data, star);
    }
}

void ShopListItem::onSelect() {
    // The row does not keep its list alive; once the list is gone, a selection does nothing.
    if (const auto owner = list.lock()) {
        owner->onSelect(this);
    }
}

// The button buys nothing by itself: it opens the same dialog as a selection, and the request is
// sent from there.
void ShopListItem::onOk() {
    onSelect();
}

// Releases the row's own icon and hides the time text before the base class takes down the rest.
void ShopListItem::dispose() {
    if (icon) {
        icon->dispose();
    }
    limitTimeText->set_isVisible(false);
    ListItemBase::dispose();
}

} // namespace game
