/*
 * Runs the page on which the player hands over the pieces a quest asks for. Its state is four
 * counts, held and chosen for each grade. A tap on a plate comes through its box to a select or
 * cancel method, which moves one piece between two counts, redraws both sides and lets
 * checkDelivery decide whether the report button works. setData has to come first, since it
 * supplies the quest, the list row and the starting counts. Reporting sends the chosen counts to
 * the server, and an accepted answer goes to the completion page.
 */
#include "game/view/ui/bar/QuestDetail.h"

#include "game/component/CommonPage.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/bar/QuestComplete.h"
#include "game/view/ui/bar/QuestDetailDeliverableItem.h"
#include "game/view/ui/bar/QuestDetailHaveItem.h"
#include "game/view/ui/bar/QuestDetailItem.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/bar/QuestListItem.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

constexpr double SUMMARY_Y = 295;
constexpr double DELIVERY_Y = 470;
constexpr double ARROW_Y = 725;
constexpr double HELD_Y = 830;
/// The opening tutorial's step at which the player closes the delivery page again.
constexpr int CLOSE_DETAIL_STEP = 10;

} // namespace

void QuestDetail::init() {
    PageSubBase::init();
    CommonPage::addFrame(this);
    CommonPage::addTitle(this, "BarReportLabelTitle");
    orderItem = make<QuestDetailItem>(this, CommonPage::LEFT, SUMMARY_Y);
    deliverablesItem = make<QuestDetailDeliverableItem>(this, 45, DELIVERY_Y, this);
    const auto arrow = PartsManager::addImage(this, 0, ARROW_Y, "BarReportArrow");
    CommonPage::center(arrow);
    haveItem = make<QuestDetailHaveItem>(this, 72, HELD_Y, this);
    backBt = CommonPage::addCloseButton(this, bind(this, &QuestDetail::onBackPage));
    reportBt = CommonPage::addActionButton(this, "BarTopBtReport", bind(this, &QuestDetail::onComplete));
    reportBt->set_isEnabled(false);
}

bool QuestDetail::isStarQuest() const {
    return data->deliveryIsStar == 1;
}

void QuestDetail::setData(const Ref<QuestListItem>& item) {
    // The drawing calls below need the boxes that init builds, so they are built here if the page
    // has not been set up yet.
    if (!initFlag) {
        init();
    }
    questListItem = item;
    data = item->data;
    deliveryNum = data->deliveryNum;
    // The item box is the latest word on what is held. Without a record, the quest's own counts stand, so that
    // nothing of a quest shown before is carried over.
    if (const Ref<BaseData> held = GameConfig::userData->itemMap.get(data->item->id)) {
        // Written into the quest as well as the page, because the held plates draw their counts
        // from the quest.
        data->haveItemNum = held->num[BaseData::NORMAL];
        data->haveItemStarNum = held->num[BaseData::STAR];
    }
    haveNormalNum = data->haveItemNum;
    haveStarNum = data->haveItemStarNum;
    deliverableNormalNum = 0;
    deliverableStarNum = 0;

    orderItem->setObject(*data);
    deliverablesItem->setObject(*data);
    haveItem->setObject(data);
    // Nothing is chosen yet and checkDelivery is not called here, so a button left enabled by an
    // earlier quest has to be switched off directly.
    reportBt->set_isEnabled(false);

    if (tutorial == TutorialStep::step09) {
        GameConfig::tutorial->arrow->start();
    }
    const bool showingFirstQuest = GameConfig::tutorial->step == TutorialStep::QUEST_SHOW_LIST;
    if (showingFirstQuest) {
        GameConfig::tutorial->questShowDetail();
    }
    backBt->set_isTutorial(showingFirstQuest);
}

// Both counts are references to the page's own fields, so the redraw below already reads the new
// values. An empty source does nothing, and neither does a piece beyond the quest's count: with
// deliveryNum 3 and 2 normal plus 1 star chosen, chosen() is 3 and a fourth is refused. Giving a
// piece back skips that second test.
void QuestDetail::move(int& from, int& to, bool intoDelivery, bool star) {
    if (from <= 0 || (intoDelivery && chosen() >= deliveryNum)) {
        return;
    }
    --from;
    ++to;
    if (star) {
        deliverablesItem->setStarItem(deliverableStarNum);
        haveItem->setStarItem(haveStarNum);
    } else {
        deliverablesItem->setNormalItem(deliverableNormalNum);
        haveItem->setNormalItem(haveNormalNum);
    }
    // Has to follow the redraw: setNum enables a plate's button from its count alone, and
    // checkDelivery then switches the held side off again if the delivery is full.
    checkDelivery();
}

void QuestDetail::selectNormalItem() {
    // In a star quest only star-grade pieces count.
    if (!isStarQuest()) {
        move(haveNormalNum, deliverableNormalNum, true, false);
    }
}

// The quest's kind need not be tested, since star pieces count in an ordinary quest too.
void QuestDetail::selectStarItem() {
    move(haveStarNum, deliverableStarNum, true, true);
}

void QuestDetail::cancelNormalItem() {
    move(deliverableNormalNum, haveNormalNum, false, false);
}

void QuestDetail::cancelStarItem() {
    move(deliverableStarNum, haveStarNum, false, true);
}

// A star quest counts star pieces alone, while any other adds both grades, so 2 normal and 1 star
// fill a deliveryNum of 3. A deliveryNum of 0 is never complete, although 0 >= 0 would hold. Once
// complete, the held plates are off, and swapping a grade means giving a piece back first.
void QuestDetail::checkDelivery() {
    const bool complete = (isStarQuest() ? deliverableStarNum : chosen()) >= deliveryNum && deliveryNum > 0;
    reportBt->set_isEnabled(complete);
    haveItem->set_itemEnabled(!complete);
    const int step = GameConfig::tutorial->step;
    // The tutorial follows in both directions: filling the delivery moves it on, and taking a
    // piece out again returns it to the detail step.
    if (complete && step == TutorialStep::QUEST_SHOW_DETAIL) {
        GameConfig::tutorial->questSelectNum();
    } else if (!complete && step == TutorialStep::QUEST_SELECT_NUM) {
        GameConfig::tutorial->questShowDetail();
    }
}

void QuestDetail::onComplete() {
    // Disabled before the request goes out, so that a second tap cannot report the same delivery
    // twice.
    reportBt->set_isEnabled(false);
    data->status = QuestStatus::Complete;
    if (GameConfig::tutorial->step == TutorialStep::QUEST_SELECT_NUM) {
        GameConfig::tutorial->questDeliveredItemWait();
    }
    const auto onResult = bind(this, &QuestDetail::onQuestServiceQuestClearResult);
    // An event quest is reported under its eventQuestId, any other under its id; both answers
    // arrive at the same handler.
    if (data->eventQuestId > 0) {
        GameConfig::transmission->questServiceEventQuestClear(data->eventQuestId, deliverableNormalNum,
                                                              deliverableStarNum, onResult);
    } else {
        GameConfig::transmission->questServiceQuestClear(data->id, deliverableNormalNum, deliverableStarNum, onResult);
    }
}

bool QuestDetail::onQuestServiceQuestClearResult(const ServiceResult& answer) {
    const Value& result = answer["result"];
    // Only a boolean false counts as a refusal; a result of another type is treated as accepted.
    if (result.isBool() && !result.toBool()) {
        GameConfig::gameLogic->alert(answer.get_error(), answer);
        return false;
    }
    PageManager::questComplete->setData(answer);
    PageManager::waitWindow->wait(false);
    // The row holds this same quest object, so the mark is already there when its checkClear runs.
    data->alreadyClear = true;
    questListItem->checkClear();
    changeSubPage(PageManager::questComplete);
    return true;
}

// Nothing has to be undone on leaving: moves change only this page's counts, and the next setData
// starts them afresh.
void QuestDetail::onBackPage() {
    if (tutorial == CLOSE_DETAIL_STEP) {
        questListItem->set_isTutorial(true);
        GameConfig::tutorial->step11();
    }
    PageManager::questList->clearSelectList();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
