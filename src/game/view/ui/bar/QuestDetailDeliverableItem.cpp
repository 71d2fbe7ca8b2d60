#include "game/view/ui/bar/QuestDetailDeliverableItem.h"

#include "game/view/ui/bar/QuestDetail.h"

namespace game {

QuestDetailDeliverableItem::QuestDetailDeliverableItem(Sprite* parent, double x, double y, QuestDetail* page)
    : QuestDetailBoxBase(parent, x, y, page,
                         {630, "BarReportLabelReportItem", 560, QuestDetailPlateType::DeliverableNormal,
                          QuestDetailPlateType::DeliverableStar, QuestDetailPlateMode::Cancel},
                         bind(this, &QuestDetailDeliverableItem::onCancelNormal),
                         bind(this, &QuestDetailDeliverableItem::onCancelStar)) {}

void QuestDetailDeliverableItem::onCancelNormal() {
    questDetail->cancelNormalItem();
}

void QuestDetailDeliverableItem::onCancelStar() {
    questDetail->cancelStarItem();
}

} // namespace game
