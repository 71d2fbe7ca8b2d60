/*
 * Gives the box of chosen pieces its look and its two button handlers. A tap is passed on to the
 * page, which changes its counts and then redraws the plates through setNormalItem or setStarItem,
 * so the box itself decides nothing.
 */
#include "game/view/ui/bar/QuestDetailDeliverableItem.h"

#include "game/view/ui/bar/QuestDetail.h"

namespace game {

namespace {

constexpr QuestDetailBoxBase::Look LOOK{630,
                                        "BarReportLabelReportItem",
                                        560,
                                        QuestDetailPlateType::DeliverableNormal,
                                        QuestDetailPlateType::DeliverableStar,
                                        QuestDetailPlateMode::Cancel};

} // namespace

QuestDetailDeliverableItem::QuestDetailDeliverableItem(Sprite* parent, double x, double y, QuestDetail* page)
    : QuestDetailBoxBase(parent, x, y, page, LOOK) {
    // The page cannot be bound directly as the base expects listeners; these handlers forward to
    // it.
    addPlates(LOOK, bind(this, &QuestDetailDeliverableItem::onCancelNormal),
              bind(this, &QuestDetailDeliverableItem::onCancelStar));
}

void QuestDetailDeliverableItem::onCancelNormal() {
    questDetail->cancelNormalItem();
}

void QuestDetailDeliverableItem::onCancelStar() {
    questDetail->cancelStarItem();
}

} // namespace game
