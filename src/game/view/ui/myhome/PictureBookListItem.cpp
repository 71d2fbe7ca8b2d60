/*
 * Draws one item status as a button with an icon, a number and, once the item is got, a badge and
 * a category mark. The cell keeps its own copies of `isGetItem` and `recipeStatus`, and
 * `resetData` compares the new status with these, so a change is noticed even when the same status
 * object comes again. A press goes through the weak `list` to the owner.
 */
#include "game/view/ui/myhome/PictureBookListItem.h"

#include "game/component/button/CardToggleButton.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/mark/MarkCategory.h"
#include "game/component/text/TextItemId.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/ItemStatus.h"
#include "game/view/ui/myhome/PictureBookList.h"

namespace game {

namespace {

constexpr double ICON_X = 10;
constexpr double ICON_Y = 34;
constexpr double BADGE_X = 84;
constexpr double BADGE_Y = 6;
constexpr double BADGE_WIDTH = 30;
constexpr double CATEGORY_X = 45;
constexpr double CATEGORY_Y = 142;

} // namespace

PictureBookListItem::PictureBookListItem() {
    frameBt =
        make<CardToggleButton>(buttonSp, 0, 0, "", "CommonBtBlue120x180", bind(this, &PictureBookListItem::onSelect));
}

void PictureBookListItem::setData(const Ref<ItemStatus>& value) {
    itemStatus = value;
    isGetItem = value->isGetItem;
    recipeStatus = value->recipeStatus;
    disposeHeld(icon);
    disposeHeld(status);
    disposeHeld(category);

    // The item data may be null: the icon then gets rarity 0, and badge and category are left out.
    const Ref<ItemData>& item = value->itemData;
    // The check against the player's statuses hides what has not been found.
    icon = make<IconItem>(iconSp, ICON_X, ICON_Y, item ? item->rare : 0, value->id);
    idText->setData(value->id);
    if (isGetItem && item) {
        setBadge();
        category = make<MarkCategory>(iconSp, CATEGORY_X, CATEGORY_Y, item->category);
    }
    frameBt->set_isEnabled(isGetItem);
}

void PictureBookListItem::resetData(const Ref<ItemStatus>& value) {
    if (value->isGetItem != isGetItem) {
        setData(value);
        return;
    }
    itemStatus = value;
    if (isGetItem && value->recipeStatus != recipeStatus) {
        recipeStatus = value->recipeStatus;
        disposeHeld(status);
        setBadge();
    }
}

// Reads `itemStatus`, so both callers store the new status first. A badge 60 wide is scaled by 30
// / 60 = 0.5; one without width keeps its scale, which avoids a division by zero.
void PictureBookListItem::setBadge() {
    const Ref<ItemData>& item = itemStatus->itemData;
    if (!item) {
        return;
    }
    status = make<IconRecipeStatus>(iconSp, BADGE_X, BADGE_Y, item->recipe);
    if (status->get_width() > 0) {
        const double scale = BADGE_WIDTH / status->get_width();
        status->set_scale(scale);
    }
}

void PictureBookListItem::onSelect() {
    if (const auto owner = list.lock()) {
        owner->selectItem(this);
    }
}

} // namespace game
