/*
 * Gives the box of held pieces its look, and passes its taps on to the page, which owns the counts
 * and redraws the plates. The page also switches the whole box off while the delivery is full.
 */
#include "game/view/ui/bar/QuestDetailHaveItem.h"

#include "game/model/datas/QuestObject.h"
#include "game/view/ui/bar/QuestDetail.h"

namespace game {

namespace {

constexpr QuestDetailBoxBase::Look LOOK{576,
                                        "BarReportLabelHaveItem",
                                        540,
                                        QuestDetailPlateType::HaveNormal,
                                        QuestDetailPlateType::HaveStar,
                                        QuestDetailPlateMode::Select};

} // namespace

QuestDetailHaveItem::QuestDetailHaveItem(Sprite* parent, double x, double y, QuestDetail* page)
    : QuestDetailBoxBase(parent, x, y, page, LOOK) {
    addPlates(LOOK, bind(this, &QuestDetailHaveItem::onSelectNormal), bind(this, &QuestDetailHaveItem::onSelectStar));
}

void QuestDetailHaveItem::setObject(const Ref<QuestObject>& quest) {
    questObj = quest;
    // A new quest starts with nothing chosen, so a block left by an earlier full delivery is
    // lifted.
    itemEnabled = true;
    QuestDetailBoxBase::setObject(*quest);
}

// True does not force the buttons on: each plate still tests its own count, so an empty grade
// stays disabled.
void QuestDetailHaveItem::set_itemEnabled(bool value) {
    itemEnabled = value;
    normalItem->set_itemEnabled(value);
    starItem->set_itemEnabled(value);
}

void QuestDetailHaveItem::onSelectNormal() {
    questDetail->selectNormalItem();
}

void QuestDetailHaveItem::onSelectStar() {
    questDetail->selectStarItem();
}

} // namespace game
