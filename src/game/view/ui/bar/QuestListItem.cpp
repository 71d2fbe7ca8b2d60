/*
 * Draws one quest of the bar through the base class, decides the deliverable badge from the item
 * box, and passes taps on to the report or the list.
 */
#include "game/view/ui/bar/QuestListItem.h"

#include "game/model/datas/QuestObject.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/bar/QuestReport.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double ROW_WIDTH = 670;

} // namespace

QuestListItem::QuestListItem(QuestStatus questMode) : QuestItemBase(ROW_WIDTH, questMode) {}

void QuestListItem::setObject(const Ref<QuestObject>& quest) {
    drawQuest(quest, true);
    // The bar counts the item box for itself, whatever the server said.
    if (!quest->alreadyClear) {
        // drawQuest has hidden the badge, so a delivered quest stays without it. With 5 asked for,
        // 5 held shows it and 4 does not.
        possibleIcon->set_visible(heldCount(*quest) >= quest->deliveryNum);
    }
}

void QuestListItem::reDraw() {
    if (data) {
        setObject(data);
    }
}

void QuestListItem::checkClear() {
    reDraw();
}

void QuestListItem::onSelect() {
    // A row whose report was never set, or is gone, goes to the bar's list.
    if (const Ref<QuestReport> owner = report.lock()) {
        owner->onReport(this);
        return;
    }
    PageManager::questList->onSelect(this);
}

} // namespace game
