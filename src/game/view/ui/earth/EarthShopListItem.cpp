/*
 * One row of the town shop, which shows a recipe's name and price, dims what can't be bought and
 * passes taps on to the shop page. A row is reused for other recipes, so setObject sets everything
 * that depends on the entry. The Buy button and the row's own selection both end in
 * EarthShop::onSelect.
 */
#include "game/view/ui/earth/EarthShopListItem.h"

#include "game/common/IconType.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/icon/IconRecipe.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/Utility.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/earth/EarthShop.h"

namespace game {

namespace {

constexpr double DIMMED_ALPHA = 0.5;

} // namespace

EarthShopListItem::EarthShopListItem(EarthShop& page) : ListItemBase(WIDTH, HEIGHT), list(&page) {
    icon = make<IconRecipe>(iconSp, 45, 30);
    nameText = make<TextItemName>(textSp, 165, 38);
    priceText = make<TextItemNum>(textSp, 165, 90, 36);
    buyBt =
        make<SimpleButton>(buttonSp, 485, 44, "EarthBtBuy", "CommonBtBlue150x72", bind(this, &EarthShopListItem::onOk));
}

void EarthShopListItem::setObject(const Ref<RecipeData>& entry) {
    data = entry;
    // With any other status the name is masked, the hidden colour is used and the recipe can't be
    // bought, however many coins there are.
    const bool visible = entry->status == RecipeStatus::Release || entry->status == RecipeStatus::Have;
    const int price = entry->buyPrice[BaseData::NORMAL];
    const bool affordable = visible && price <= GameConfig::userData->status->money;
    const Color color = visible ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    nameText->setData(visible ? entry->name : Utility::unPrintableWord(entry->name), std::nullopt, color);
    priceText->setNum(price, IconType::COIN, color, visible);
    // Button and row are switched together, so neither opens a purchase the player can't pay for.
    buyBt->set_isEnabled(affordable);
    frameBt->set_isEnabled(affordable);
    icon->set_alpha(affordable ? 1 : DIMMED_ALPHA);
}

void EarthShopListItem::onSelect() {
    // The row doesn't keep the page alive; once the page is gone a tap does nothing.
    if (const auto page = list.lock()) {
        page->onSelect(*this);
    }
}

void EarthShopListItem::onOk() {
    onSelect();
}

} // namespace game
