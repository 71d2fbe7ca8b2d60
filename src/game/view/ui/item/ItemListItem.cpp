/*
 * Draws one row of a list and passes its selection on. setObject stores the record, the grade and
 * the needed count, leaves a reference to the row in the record, and calls draw, which rebuilds
 * the picture by the kind of record. reDraw goes through the same path with the stored values. A
 * chosen row tells whichever of its two owners, list and subList, still exists.
 */
#include "game/view/ui/item/ItemListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipe.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/icon/IconTool.h"
#include "game/component/text/TextItemId.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/ItemData.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/item/ItemList.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double ICON_X = 35;
constexpr double ICON_Y = 30;
/// Items leave room between picture and name for the number and the star mark.
constexpr double TEXT_X = 150;
constexpr double ITEM_TEXT_X = 215;
constexpr double NAME_Y = 38;
constexpr double NUM_Y = 84;
constexpr double BADGE_RIGHT = 645;

} // namespace

// The kind of record is settled here for the life of the row: only an item gets the star image and
// the id text, and its name starts further right. A null record gives the layout without them.
ItemListItem::ItemListItem(const Ref<BaseData>& record, double width, double height) : ListItemBase(width, height) {
    const bool item = record && record->itemType == ItemType::Item;
    const double textX = item ? ITEM_TEXT_X : TEXT_X;
    if (item) {
        starImage = PartsManager::addImage(imageSp, TEXT_X - 2, 30, "BarTopStarIcon_n", false);
        idText = make<TextItemId>(textSp, TEXT_X, NUM_Y + 4);
    }
    itemText = make<TextItemName>(textSp, textX, NAME_Y);
    itemNumText = make<TextItemNum>(textSp, textX, NUM_Y, 36);
}

// The record must not be null. For an item the row must also have been made with an item, because
// draw uses idText and starImage without a check.
void ItemListItem::setObject(const Ref<BaseData>& record, int grade, int num) {
    data = record;
    star = grade;
    materialNum = num;
    // The link back is weak because the row holds the record by Ref; two strong links would keep
    // each other alive. If several rows draw one record, the last one drawn is remembered.
    data->item = Weak<ListItemBase>(this);
    draw();
}

void ItemListItem::draw() {
    // The old picture and badge go first, since each draw makes new ones. The lines after this
    // undo what the recipe case changes, so a row can go from a recipe to another kind.
    disposeHeld(icon);
    disposeHeld(status);
    itemNumText->set_visible(true);
    itemText->set_y(NAME_Y);
    switch (data->itemType) {
    case ItemType::Item: {
        const auto& record = static_cast<const ItemData&>(*data);
        icon = make<IconItem>(iconSp, ICON_X, ICON_Y, record.rare, record.id);
        itemText->setData(record.name, record.category);
        if (materialNum > 0) {
            itemText->setNum(materialNum);
        }
        idText->setData(record.id);
        status = make<IconRecipeStatus>(iconSp, 0, 0, record.recipe);
        // Aligns the badge by its right edge, so it can be placed only once its width is known. A
        // badge 100 wide stands at x 545; one 40 high in a frame of 128 gets y 44 + 16 = 60.
        status->moveTo(BADGE_RIGHT - status->get_width(), (frameBt->get_height() - status->get_height()) / 2 + 16);
        starImage->set_visible(star == BaseData::STAR);
        break;
    }
    case ItemType::Recipe:
        icon = make<IconRecipe>(iconSp, ICON_X, ICON_Y);
        itemText->setData(data->name);
        // Without a count the name stands in the middle of the row.
        itemText->set_y(NAME_Y + 24);
        itemNumText->set_visible(false);
        break;
    case ItemType::Card:
        icon = make<IconCard>(iconSp, ICON_X, ICON_Y, data->rare, static_cast<const CardData&>(*data).type);
        itemText->setData(data->name);
        break;
    default:
        icon = make<IconTool>(iconSp, ICON_X, ICON_Y, data->id);
        itemText->setData(data->name);
        break;
    }
    itemNumText->setNum(data->num[star], IconType::ITEM);
}

// Before the first setObject there is no record, and setObject would dereference it.
void ItemListItem::reDraw() {
    if (!data) {
        return;
    }
    // The renderer batches the panel's layers by itself, so a row is simply drawn again.
    setObject(data, star, materialNum);
}

void ItemListItem::onSelect() {
    if (const auto owner = list.lock()) {
        owner->onSelect(this);
    }
    if (const auto panel = subList.lock()) {
        panel->onSelect(this);
    }
}

void ItemListItem::dispose() {
    // Both are empty until the first draw, and status stays empty on rows that show no item.
    if (icon) {
        icon->dispose();
    }
    if (status) {
        status->dispose();
    }
    ListItemBase::dispose();
}

} // namespace game
