/*
 * Shows the player's quests as rows in a scroll panel, and fades the page while the panel slides
 * in or out. loadPage has to run before an opening, because it builds the panel on first use and
 * fills it. Each transition listens for the panel's completion event, and the handler takes its
 * listener off again before passing the event to the base class. A tapped row comes back to
 * onSelect, which hands it to the detail page.
 */
#include "game/view/ui/bar/QuestList.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestListItem.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double PANEL_Y = 274;
/// What the header above and the back button below leave of the stage's height.
constexpr double PANEL_ROOM = 394;
constexpr double FADE_SECONDS = 0.1;

} // namespace

void QuestList::init() {
    PageSubBase::init();
    // Hidden until the bar opens it.
    set_alpha(0);
    // The panel begins at 274, so 120 of the 394 kept free lie below it. A stage 1280 high gives a
    // panel 886 high.
    scrollPanel = make<ListScrollPanel>(this, 0, PANEL_Y, static_cast<int>(GameConfig::stageWidth),
                                        static_cast<int>(GameConfig::stageHeight - PANEL_ROOM), 0, 20);
}

void QuestList::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    PageSubBase::loadPage(relord);
    const auto& quests = GameConfig::userData->questDatas;
    scrollPanel->fill(quests.size(), [&](int index) {
        Ref<QuestListItem> row = scrollPanel->plateAt<QuestListItem>(index);
        // Null means no row at this position yet; a reused row already has its list.
        if (!row) {
            row = make<QuestListItem>();
            row->list = this;
        }
        row->setObject(quests[index]);
        return row;
    });
}

void QuestList::startOpenTransition() {
    scrollPanel->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &QuestList::openTransitionComplete));
    // A fade still running from a close would otherwise change the alpha along with the new one.
    Tween::stop(fade);
    fade = Tween::to(this, {{Property::ALPHA, 1}}, FADE_SECONDS, Ease::CUBIC_IN)->playOnDisplayClock();
    scrollPanel->startOpenTransition();
}

void QuestList::openTransitionComplete() {
    scrollPanel->removeEventListener(MainView::OPEN_TRANSITION_COMPLETE,
                                     bind(this, &QuestList::openTransitionComplete));
    PageSubBase::openTransitionComplete();
    const int step = GameConfig::tutorial->step;
    // Opening the list again at step09 repeats that step, so both steps lead to the same call.
    if (step == TutorialStep::step08 || step == TutorialStep::step09) {
        GameConfig::tutorial->step09();
    } else if (step == TutorialStep::EARTH_RETURN_COMPLETE || step == TutorialStep::QUEST_SHOW_LIST) {
        GameConfig::tutorial->questShowList();
    }
}

void QuestList::startCloseTransition() {
    if (!scrollPanel) {
        // Left before its first load: there is nothing to slide out.
        mainTween = Tween::wait(0)->onComplete(bind(this, &QuestList::closeTransitionComplete))->playOnDisplayClock();
        return;
    }
    // A close can start before the opening has ended; the opening's handler must then not run and
    // move the tutorial on.
    scrollPanel->removeEventListener(MainView::OPEN_TRANSITION_COMPLETE,
                                     bind(this, &QuestList::openTransitionComplete));
    scrollPanel->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &QuestList::closeTransitionComplete));
    Tween::stop(fade);
    fade = Tween::to(this, {{Property::ALPHA, 0}}, FADE_SECONDS, Ease::CUBIC_IN)->playOnDisplayClock();
    scrollPanel->startCloseTransition();
}

void QuestList::closeTransitionComplete() {
    if (scrollPanel) {
        scrollPanel->removeEventListener(MainView::CLOSE_TRANSITION_COMPLETE,
                                         bind(this, &QuestList::closeTransitionComplete));
    }
    PageSubBase::closeTransitionComplete();
}

void QuestList::openFast() {
    // A fade left running would overwrite the full alpha set next.
    Tween::stop(fade);
    set_alpha(1);
    scrollPanel->fastOpen();
}

void QuestList::reDraw() {
    if (!scrollPanel) {
        return;
    }
    for (const auto& row : scrollPanel->plates) {
        row->reDraw();
    }
}

void QuestList::onSelect(QuestListItem* item) {
    scrollPanel->onSelect(item);
    PageManager::bar->selectList();
    // The detail page gets its row before the change, so that it has a quest to show when it
    // opens.
    PageManager::questDetail->setData(item);
    changeSubPage(PageManager::questDetail);
    if (tutorial == TutorialStep::step09) {
        GameConfig::tutorial->step10();
    }
}

void QuestList::clearSelectList() {
    if (scrollPanel) {
        scrollPanel->clearSelectList();
    }
    PageManager::bar->clearSelectList();
}

void QuestList::pageEnd() {
    if (scrollPanel) {
        scrollPanel->clearItems();
    }
}

} // namespace game
