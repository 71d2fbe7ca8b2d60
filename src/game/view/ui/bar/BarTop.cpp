/*
 * Runs the bar page: it fetches the quests, opens and closes the nested quest list in step with
 * the page's own fade, and sets the back button's tutorial flag. loadPage starts a chain of one or
 * two server answers that ends in finishLoad, while the fade ends in openTransitionComplete. Both
 * call startOpenListTransition, which goes on only when isOpen and isLoadList are both set. The
 * list's end event then leads to openPage, which makes the page touchable. Closing sets isShut, by
 * which an answer that comes too late is recognised.
 */
#include "game/view/ui/bar/BarTop.h"

#include "game/component/CommonPage.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

/// The back button stands this far above the stage's bottom.
constexpr double BACK_RISE = 98;
/// Up to this step the opening tutorial keeps the player in the bar.
constexpr int BACK_LOCKED_UNTIL = 12;

} // namespace

void BarTop::init() {
    PageBase::init();
    labelArea = PartsManager::addSprite(this, 0, 0, true, true);
    CommonPage::addTitle(labelArea, "BarTopLabelTitle");
    CommonPage::addLine(labelArea);
    backBt = CommonPage::addBackButton(labelArea, bind(this, &BarTop::onBackPage), GameConfig::stageHeight - BACK_RISE);
    backBt->set_visible(false);
    addChild(PageManager::questList);
    // set_tutorial may have been called before the button existed, when tutorialCheck returns
    // without effect, so the check is made again here.
    tutorialCheck();
}

void BarTop::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    PageBase::loadPage(relord);
    // Cleared so that a fade that ends before the new answer cannot open the list with its old
    // rows.
    isLoadList = false;
    isShut = false;
    GameConfig::userData->questDatas.clear();
    GameConfig::transmission->questServiceGetEventQuest(bind(this, &BarTop::onQuestServiceGetEventQuestResult));
    if (GameConfig::tutorial->step <= BACK_LOCKED_UNTIL) {
        backBt->set_isTutorial(true);
    }
}

bool BarTop::isStale() const {
    return isShut;
}

bool BarTop::onQuestServiceGetEventQuestResult(const ServiceResult& answer) {
    return takeQuests(answer, true);
}

bool BarTop::onQuestServiceGetQuestListResult(const ServiceResult& answer) {
    return takeQuests(answer, false);
}

// Returns false only for a failed answer; one that is dropped as stale still counts as handled.
// The second request comes back with events false, so the chain ends after at most two answers.
bool BarTop::takeQuests(const ServiceResult& answer, bool events) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // The bar may have been left meanwhile; then its list is not built again.
    if (isStale()) {
        // finishLoad, which normally hides the indicator, is skipped on this path.
        PageManager::waitWindow->wait(false);
        return true;
    }
    GameConfig::userData->setQuestDatas(answer);
    // The daily quests follow the event quests once the tutorial is over.
    if (events && GameConfig::tutorial->step >= Tutorial::questConstStep) {
        GameConfig::transmission->questServiceGetQuestList(bind(this, &BarTop::onQuestServiceGetQuestListResult));
    } else {
        finishLoad();
    }
    return true;
}

// On a reload the list is already open, so it is refreshed without a transition and isLoadList
// stays false.
void BarTop::finishLoad() {
    PageManager::questList->loadPage();
    if (isRelord) {
        PageManager::questList->openFast();
    } else {
        isLoadList = true;
        startOpenListTransition();
    }
    PageManager::waitWindow->wait(false);
}

void BarTop::startOpenTransition() {
    labelArea->set_alpha(1);
    // Written directly and not through changeSubPage, so no sub page switch is started.
    MainView::instance->nowSubPage = PageManager::subBlank;
    PageBase::startOpenTransition();
}

void BarTop::openTransitionComplete() {
    PageBase::openTransitionComplete();
    startOpenListTransition();
}

void BarTop::startOpenListTransition() {
    if (!isOpen || !isLoadList) {
        return;
    }
    const auto& list = PageManager::questList;
    // Listening begins before the start, so that even a transition that ends at once is noticed.
    list->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &BarTop::openListTransitionComplete));
    list->startOpenTransition();
}

void BarTop::openListTransitionComplete() {
    PageManager::questList->removeEventListener(MainView::OPEN_TRANSITION_COMPLETE,
                                                bind(this, &BarTop::openListTransitionComplete));
    openPage();
}

void BarTop::openPage() {
    backBt->set_visible(true);
    backBt->set_isEnabled(true);
    backBt->set_alpha(0);
    // The earlier fade is stopped so that two tweens never write the button's alpha at the same
    // time.
    Tween::stop(backFade);
    backFade = Tween::to(backBt, {{Property::ALPHA, 1}}, 0.5, Ease::CUBIC_OUT)->playOnDisplayClock();
    set_touchable(true);
    tutorialCheck();
}

void BarTop::startCloseTransition() {
    stopTransition();
    isShut = true;
    set_touchable(false);
    backBt->set_visible(false);
    backBt->set_isEnabled(false);
    fadeLabel(0, 0.5);
    const auto& list = PageManager::questList;
    // The list may still be opening. If this listener stayed, the end of that opening could run
    // openPage and make a closing page touchable again.
    list->removeEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &BarTop::openListTransitionComplete));
    list->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &BarTop::onListClosed));
    list->startCloseTransition();
}

// The page counts as closed only now, when the list inside it has finished closing.
void BarTop::onListClosed() {
    PageManager::questList->removeEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &BarTop::onListClosed));
    closeTransitionComplete();
}

void BarTop::closeTransitionComplete() {
    PageBase::closeTransitionComplete();
}

void BarTop::selectList() {
    fadeLabel(0, 0.1);
}

void BarTop::clearSelectList() {
    // There is no title strip until the page has first been loaded.
    if (labelArea) {
        fadeLabel(1, 0.1);
    }
}

void BarTop::fadeLabel(double alpha, double seconds) {
    Tween::stop(labelFade);
    labelFade = Tween::to(labelArea, {{Property::ALPHA, alpha}}, seconds, Ease::CUBIC_IN)->playOnDisplayClock();
}

// With a stage under way, meaning a sid above 0, the way back leads to Earth and the tutorial is
// left alone. Only the way home can move the tutorial on to step13.
void BarTop::onBackPage() {
    const auto& stage = GameConfig::gameLogic->initializeData;
    if (stage && stage->sid > 0) {
        changePage(PageManager::earth);
        return;
    }
    changePage(PageManager::home);
    if (tutorial == BACK_LOCKED_UNTIL) {
        GameConfig::tutorial->step13();
    }
}

void BarTop::set_tutorial(int value) {
    PageBase::set_tutorial(value);
    tutorialCheck();
}

void BarTop::tutorialCheck() {
    if (!backBt) {
        return;
    }
    // Both ends are excluded: the flag is not raised by this test at EARTH_RETURN_COMPLETE itself,
    // nor from QUEST_DELIVERED_ITEM on.
    const bool deliveringFirstQuest =
        tutorial > TutorialStep::EARTH_RETURN_COMPLETE && tutorial < TutorialStep::QUEST_DELIVERED_ITEM;
    backBt->set_isTutorial(GameConfig::tutorial->step < BACK_LOCKED_UNTIL || deliveringFirstQuest);
}

} // namespace game
