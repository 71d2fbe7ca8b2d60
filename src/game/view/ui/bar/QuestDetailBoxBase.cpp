/*
 * Builds what the two boxes of the delivery page share: frame, title and one plate per grade. A
 * derived constructor passes its Look to the base and then calls addPlates with its own handlers.
 * The plates exist only after that, so setObject and the count setters must not be called earlier.
 */
#include "game/view/ui/bar/QuestDetailBoxBase.h"

#include "game/component/CommonPage.h"
#include "game/model/datas/QuestObject.h"
#include "game/view/ui/bar/QuestDetail.h"

namespace game {

namespace {

constexpr double HEIGHT = 236;
constexpr double TITLE_Y = 18;
constexpr double NORMAL_Y = 84;
constexpr double STAR_Y = 158;

} // namespace

QuestDetailBoxBase::QuestDetailBoxBase(Sprite* parent, double x, double y, QuestDetail* page, const Look& look)
    : questDetail(page) {
    PartsManager::place(parent, this, x, y);
    set_touchable(true);
    PartsManager::add9ScaleFrame(this, 0, 0, look.width, HEIGHT, "CommonFrameBlue630x236");
    const auto title = PartsManager::addImage(this, 0, TITLE_Y, look.title);
    CommonPage::center(title, look.width);
}

void QuestDetailBoxBase::addPlates(const Look& look, const Listener& onNormal, const Listener& onStar) {
    // Centres the plates in the frame: a width of 630 with plates of 560 gives (630 - 560) / 2 =
    // 35.
    const double plateX = (look.width - look.plateWidth) / 2;
    normalItem =
        make<QuestDetailItemPlate>(this, plateX, NORMAL_Y, look.plateWidth, look.normalType, look.mode, onNormal);
    starItem = make<QuestDetailItemPlate>(this, plateX, STAR_Y, look.plateWidth, look.starType, look.mode, onStar);
}

void QuestDetailBoxBase::setObject(const QuestObject& quest) {
    normalItem->setObject(quest, quest.deliveryIsStar != 1);
    starItem->setObject(quest);
}

} // namespace game
