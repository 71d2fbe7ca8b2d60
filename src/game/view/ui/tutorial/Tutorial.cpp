/*
 * Drives the tutorial from a single number, the step. init asks the server for the saved progress,
 * progressResult turns it into a step, and setReturnPoint hands that step to the pages and replays
 * its operation. From then on a tap raises the step by one and runs the operation found for it,
 * which speaks through the message frame. Progress is saved as message ids, not as steps, so one
 * table leads from id to resume step and another from step to operation; a new step usually needs
 * thought in both.
 */
#include "game/view/ui/tutorial/Tutorial.h"

#include "game/component/PartsManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/forum/ForumList.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Above this value the saved id and the step are the same number and skip both tables. The
// comparisons are strict, so 10000 still counts as an ordinary value and 10001 does not.
constexpr int LAST_PROGRESS_BEFORE_GOD_MESSAGES = 10000;

/// A saved progress, and the step at which it resumes.
constexpr std::pair<int, int> RESUME_STEPS[] = {
    {1, 0},
    {201, 1},
    {202, 5},
    {203, 6},
    {204, TutorialStep::step09},
    {205, 11},
    {301, TutorialStep::EARTH_ARRIVE},
    {302, TutorialStep::EARTH_MOVE_INFO},
    {303, TutorialStep::EARTH_GRID_SELECT},
    {304, TutorialStep::EARTH_GRID_INFO},
    {305, TutorialStep::EARTH_MOVE_END},
    {401, TutorialStep::EARTH_SEARCH_START},
    {402, TutorialStep::EARTH_ITEM_GET_CLOSE},
    {403, TutorialStep::EARTH_ITEM_GET_CLOSE},
    {404, TutorialStep::EARTH_RUCKSACK_CLOSE},
    {405, TutorialStep::EARTH_LOOK_ENEMY},
    {406, TutorialStep::EARTH_GET_BARRIER},
    {407, TutorialStep::EARTH_SET_BARRIER},
    {408, TutorialStep::EARTH_BARRIER_END},
    {501, TutorialStep::EARTH_CRIBNOTES04_END},
    {502, TutorialStep::EARTH_RETURN_END},
    {601, TutorialStep::EARTH_RETURN_COMPLETE},
    {602, TutorialStep::QUEST_SHOW_LIST},
    {603, TutorialStep::QUEST_DELIVERED_ITEM},
    {604, TutorialStep::QUEST_PUSH_NEXT},
    {605, TutorialStep::QUEST_COMPLETE},
    {701, TutorialStep::NAME_INPUT_START},
    {702, TutorialStep::NAME_INPUT_END},
    {703, TutorialStep::NAME_CONFIRM},
    {704, TutorialStep::FIRST_TUTORIAL_FINISH},
    {706, TutorialStep::FIRST_TUTORIAL_COMPLETE},
    {801, TutorialStep::SECOND_TUTORIAL_READY},
    {901, TutorialStep::SECOND_TUTORIAL_START},
    {902, TutorialStep::LABO_SHOW_LIST},
    {903, TutorialStep::LABO_LIST_SELECT},
    {1001, TutorialStep::LABO_ROULETTE},
    {1002, TutorialStep::LABO_USE_CARD_SELECT_WAIT},
    {1003, TutorialStep::LABO_USE_CARD_COMPLETE},
    {1004, TutorialStep::LABO_ROULETTE_END},
    {1005, TutorialStep::LABO_ROULETTE_COMPLETE},
    {1006, TutorialStep::SECOND_TUTORIAL_END},
    {1101, TutorialStep::TUTORIAL_COMPLETE},
    {1111, TutorialStep::TUTORIAL_LAST},
    {1299, TutorialStep::MAKE_SYMBOL_FINISH},
};

using Operation = void (Tutorial::*)(bool);

/// The operation that runs each step. Steps that no one sets run the operation that they were meant to lead to.
constexpr std::pair<int, Operation> OPERATIONS[] = {
    {3, &Tutorial::step03},
    {4, &Tutorial::step04},
    {5, &Tutorial::step05},
    {6, &Tutorial::step06},
    {7, &Tutorial::step07},
    {8, &Tutorial::step08},
    {9, &Tutorial::step09},
    {10, &Tutorial::step10},
    {11, &Tutorial::step11},
    {12, &Tutorial::step12},
    {13, &Tutorial::step13},
    {14, &Tutorial::step14},
    {TutorialStep::EARTH_STARTING, &Tutorial::earthStarting},
    {TutorialStep::EARTH_ARRIVE, &Tutorial::earthArrive},
    {TutorialStep::EARTH_MOVE_INFO, &Tutorial::earthMoveInfo},
    {TutorialStep::EARTH_GRID_SELECT, &Tutorial::earthGridSelect},
    {TutorialStep::EARTH_GRID_WAIT, &Tutorial::earthGridWait},
    {TutorialStep::EARTH_GRID_INFO, &Tutorial::earthGridInfo},
    {TutorialStep::EARTH_MOVE_SELECT, &Tutorial::earthMoveSelect},
    {TutorialStep::EARTH_MOVE_ROOT_SELECT, &Tutorial::earthMoveRootSelect},
    {TutorialStep::EARTH_MOVE_CONFIRM, &Tutorial::earthMoveConfirm},
    {TutorialStep::EARTH_MOVE_START, &Tutorial::earthMoveStart},
    {TutorialStep::EARTH_MOVE_END, &Tutorial::earthMoveEnd},
    {TutorialStep::EARTH_CRIBNOTES01, &Tutorial::earthCribNotes01},
    {TutorialStep::EARTH_CRIBNOTES01_END, &Tutorial::earthCribNotes01End},
    {TutorialStep::EARTH_CRIBNOTES02, &Tutorial::earthCribNotes02},
    {TutorialStep::EARTH_CRIBNOTES02_END, &Tutorial::earthCribNotes02End},
    {TutorialStep::EARTH_SEARCH_START, &Tutorial::earthSearchStart},
    {TutorialStep::EARTH_SEARCH_WAIT, &Tutorial::earthSearchWait},
    {TutorialStep::EARTH_ITEM_GET, &Tutorial::earthItemGetClose},
    {TutorialStep::EARTH_ITEM_GET_CLOSE, &Tutorial::earthItemGetClose},
    {TutorialStep::EARTH_RUCKSACK_SELECT, &Tutorial::earthRucksackSelect},
    {TutorialStep::EARTH_RUCKSACK_OPEN, &Tutorial::earthRucksackOpen},
    {TutorialStep::EARTH_RUCKSACK_OPEN_WAIT, &Tutorial::earthRucksackOpenWait},
    {TutorialStep::EARTH_RUCKSACK_CLOSE, &Tutorial::earthRucksackClose},
    {TutorialStep::EARTH_FIND_ENEMY, &Tutorial::earthFindEnemy},
    {TutorialStep::EARTH_LOOK_ENEMY, &Tutorial::earthLookEnemy},
    {TutorialStep::EARTH_GET_BARRIER, &Tutorial::earthGetBarrier},
    {TutorialStep::EARTH_SET_BARRIER_WAIT, &Tutorial::earthSetBarrierWait},
    {TutorialStep::EARTH_SET_BARRIER, &Tutorial::earthSetBarrier},
    {TutorialStep::EARTH_BARRIER_END, &Tutorial::earthBarrierEnd},
    {TutorialStep::EARTH_CRIBNOTES03, &Tutorial::earthCribNotes03},
    {TutorialStep::EARTH_CRIBNOTES03_END, &Tutorial::earthCribNotes03End},
    {TutorialStep::EARTH_CRIBNOTES04, &Tutorial::earthCribNotes04},
    {TutorialStep::EARTH_CRIBNOTES04_END, &Tutorial::earthCribNotes04End},
    {TutorialStep::EARTH_RETURN_SELECT, &Tutorial::earthReturnSelect},
    {TutorialStep::EARTH_RETURN_MOVE, &Tutorial::earthReturnMove},
    {TutorialStep::EARTH_RETURN_END, &Tutorial::earthReturnEnd},
    {TutorialStep::EARTH_RETURN_CONFIRM, &Tutorial::earthReturnConfirm},
    {TutorialStep::EARTH_RETURN_DETAIL, &Tutorial::earthReturnDetail},
    {TutorialStep::EARTH_RETURN_WAIT, &Tutorial::earthReturnWait},
    {TutorialStep::EARTH_RETURN_COMPLETE, &Tutorial::earthReturnComplete},
    {TutorialStep::QUEST_SHOW_LIST, &Tutorial::questShowList},
    {TutorialStep::QUEST_SHOW_DETAIL, &Tutorial::questShowDetail},
    {TutorialStep::QUEST_SELECT_NUM, &Tutorial::questSelectNum},
    {TutorialStep::QUEST_DELIVERED_ITEM_WAIT, &Tutorial::questDeliveredItemWait},
    {TutorialStep::QUEST_DELIVERED_ITEM, &Tutorial::questDeliveredItem},
    {TutorialStep::QUEST_PUSH_NEXT, &Tutorial::questPushNext},
    {TutorialStep::QUEST_COMPLETE, &Tutorial::questComplete},
    {TutorialStep::NAME_INPUT_START, &Tutorial::nameInputStart},
    {TutorialStep::NAME_INPUT_END, &Tutorial::nameInputEnd},
    {TutorialStep::NAME_CONFIRM, &Tutorial::nameConfirm},
    {TutorialStep::FIRST_TUTORIAL_FINISH, &Tutorial::firstTutorialFinish},
    {TutorialStep::FIRST_TUTORIAL_COMPLETE, &Tutorial::firstTutorialComplete},
    {TutorialStep::SECOND_TUTORIAL_READY, &Tutorial::secondTutorialReady},
    {TutorialStep::SECOND_TUTORIAL_START, &Tutorial::secondTutorialStart},
    {TutorialStep::LABO_SHOW_LIST, &Tutorial::laboShowList},
    {TutorialStep::LABO_LIST_SELECT, &Tutorial::laboListSelect},
    {TutorialStep::LABO_ROULETTE_SELECT_WAIT, &Tutorial::laboRouletteSelectWait},
    {TutorialStep::LABO_ROULETTE, &Tutorial::laboRoulette},
    {TutorialStep::LABO_USE_CARD_SELECT_WAIT, &Tutorial::laboUseCardSelectWait},
    {TutorialStep::LABO_USE_CARD_SELECT, &Tutorial::laboUseCardSelect},
    {TutorialStep::LABO_USE_CARD_COMPLETE, &Tutorial::laboUseCardComplete},
    {TutorialStep::LABO_ROULETTE_START_WAIT, &Tutorial::laboRouletteStartWait},
    {TutorialStep::LABO_ROULETTE_START, &Tutorial::laboRouletteStart},
    {TutorialStep::LABO_ROULETTE_END, &Tutorial::laboRouletteEnd},
    {TutorialStep::LABO_ROULETTE_COMPLETE, &Tutorial::laboRouletteComplete},
    {TutorialStep::SECOND_TUTORIAL_END, &Tutorial::secondTutorialEnd},
    {TutorialStep::EARTH_CRIBNOTES05, &Tutorial::earthCribNotes05},
    {TutorialStep::EARTH_CRIBNOTES05_END, &Tutorial::earthCribNotes05End},
    {TutorialStep::EARTH_CRIBNOTES06, &Tutorial::earthCribNotes06},
    {TutorialStep::EARTH_CRIBNOTES06_END, &Tutorial::earthCribNotes06End},
    {TutorialStep::SECOND_TUTORIAL_COMPLETE, &Tutorial::secondTutorialComplete},
    {TutorialStep::TUTORIAL_COMPLETE, &Tutorial::tutorialComplete},
    {TutorialStep::TUTORIAL_LAST, &Tutorial::tutorialLast},
    {TutorialStep::MAKE_SYMBOL, &Tutorial::tutorialMakeSymbolStart},
    {TutorialStep::MAKE_SYMBOL_GOLABO, &Tutorial::tutorialMakeSymbolGoLabo},
    {TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL, &Tutorial::tutorialMakeSymbolCheckSymbol},
    {TutorialStep::MAKE_SYMBOL_SHOW_DETAIL, &Tutorial::tutorialMakeSymbolShowDetail},
    {TutorialStep::MAKE_SYMBOL_CHECK_ITEM01, &Tutorial::tutorialMakeSymbolCheckItem01},
    {TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM01, &Tutorial::tutorialMakeSymbolConfirmItem01},
    {TutorialStep::MAKE_SYMBOL_RETURN01, &Tutorial::tutorialMakeSymbolReturn01},
    {TutorialStep::MAKE_SYMBOL_CHECK_ITEM02, &Tutorial::tutorialMakeSymbolCheckItem02},
    {TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM02, &Tutorial::tutorialMakeSymbolConfirmItem02},
    {TutorialStep::MAKE_SYMBOL_RETURN02, &Tutorial::tutorialMakeSymbolReturn02},
    {TutorialStep::MAKE_SYMBOL03, &Tutorial::tutorialMakeSymbol03},
    {TutorialStep::MAKE_SYMBOL04, &Tutorial::tutorialMakeSymbol04},
    {TutorialStep::MAKE_SYMBOL_COMPLETE, &Tutorial::tutorialMakeSymbolComplete},
    {TutorialStep::MAKE_SYMBOL_FINISH, &Tutorial::tutorialMakeSymbolFinish},
};

} // namespace

Tutorial::Tutorial() {
    // The mask covers the whole stage and goes in before the arrow and the message frame, so that
    // it lies beneath them. The frame reaches it later through its owner to show, hide and fade
    // it.
    maskPlate = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x0A232D);
    maskPlate->set_alpha(MessageFrame::DEFAULT_PLATE_ALPHA);
    maskPlate->set_visible(false);
    addChild(maskPlate);
    arrow = make<ArrowMc>(this, 412, 164);
    messageFrame = make<MessageFrame>(this, 0, MessageFrame::BOTTOM);
}

// Turns a saved id into the step to resume at. For example 304 gives EARTH_GRID_INFO, 402 and 403
// both give EARTH_ITEM_GET_CLOSE, and 10811 comes back unchanged. An id that nothing matches gives
// 0, which is the beginning of the tutorial, so a newly saved id needs an entry in the table.
int Tutorial::checkProgress(int progress) {
    if (progress > LAST_PROGRESS_BEFORE_GOD_MESSAGES) {
        return progress;
    }
    for (const auto& [saved, resumeAt] : RESUME_STEPS) {
        if (saved == progress) {
            return resumeAt;
        }
    }
    // Within this range the saved value is compared with step numbers, not message ids. Wherever
    // the player stopped in the section, it starts over from MAKE_SYMBOL; the finish itself is
    // outside the range.
    const bool isMakingSymbol = progress >= TutorialStep::MAKE_SYMBOL && progress < TutorialStep::MAKE_SYMBOL_FINISH;
    return isMakingSymbol ? TutorialStep::MAKE_SYMBOL : 0;
}

void Tutorial::init(int /*value*/) {
    // The step has to be 0 here, because progressResult takes over the saved progress only while
    // it is. The argument is not used.
    set_step(0);
    GameConfig::transmission->tutorialServiceNowTutorialProgress(bind(this, &Tutorial::progressResult));
}

bool Tutorial::progressResult(const ServiceResult& answer) {
    // A refused answer is no new player: starting the tutorial again would save over the real progress.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // A step set while the answer was on its way is kept, and the saved progress is then ignored.
    if (step == 0) {
        set_step(checkProgress(answer["progress"].toInt()));
    }
    // Reached by a player with no progress, and also with a saved 1, which the table maps to step
    // 0.
    if (step == 0) {
        GameConfig::splash->openPrologue();
    }
    // Worked out only once the step is settled: true below EarthFieldConstStep, false from that
    // step on.
    EarthFieldFieldMoveWait = step < EarthFieldConstStep;
    PageManager::basic->showTransitionComplete();
    return true;
}

int Tutorial::set_step(int value) {
    step = value;
    // Until setReturnPoint sets this flag only the number is stored and no page hears of it, so
    // the step can change before the pages and the field map are there to be told.
    if (!tutorialInit) {
        return step;
    }
    PageManager::forumList->set_tutorial(step);
    PageManager::zevudize->set_tutorial(step);
    PageManager::earth->set_tutorial(step);
    PageManager::bar->set_tutorial(step);
    PageManager::questList->set_tutorial(step);
    PageManager::questDetail->set_tutorial(step);
    PageManager::labo->set_tutorial(step);
    PageManager::mailList->set_tutorial(step);
    PageManager::basic->set_tutorial(step);
    GameConfig::fieldMap->set_tutorial(step);
    return step;
}

// Moves to a step without running its operation. When the step is already current the pages are
// not told a second time.
void Tutorial::enter(int value) {
    if (step != value) {
        set_step(value);
    }
}

// The flag must be set first: set_step is then called with the unchanged step just to pass it to
// the pages, which were left out until now. The operation runs last, as a replay, so that showing
// a message again does not save it again.
void Tutorial::setReturnPoint() {
    tutorialInit = true;
    set_step(step);
    setStep(true);
}

void Tutorial::setStep(bool replay) {
    if (step == 0) {
        // The first two steps ignore how they were reached: step 0 runs as new even when
        // setReturnPoint asks for a replay, and step 1 runs as a replay even after a tap.
        step00(false);
        return;
    }
    if (step == 1) {
        step01(true);
        return;
    }
    if (step == 2) {
        step02();
        return;
    }
    if (step > LAST_PROGRESS_BEFORE_GOD_MESSAGES) {
        // Here the step is itself a message id. A tap takes it from, say, 10811 to 10812, and as
        // soon as isSymbolMessage rejects the new number the speech is closed. Runs of messages
        // therefore need consecutive ids with a gap after the last.
        if (isSymbolMessage(step)) {
            symbolMessage(step, replay);
        } else {
            symbolMessageOff();
        }
        return;
    }
    // The table is searched from the top, so its order does not matter as long as each step stands
    // in it once. A step without an entry does nothing, and whatever was on the stage stays there.
    const auto found = std::ranges::find(OPERATIONS, step, &std::pair<int, Operation>::first);
    if (found != std::end(OPERATIONS)) {
        (this->*found->second)(replay);
    }
}

// Keeps the touch listener and the continue marker together, so that the marker bobs when a
// message starts waiting for a tap. The message frame calls this for each message it shows or
// turns off.
bool Tutorial::set_isEventHandler(bool value) {
    if (value) {
        addEventListener(TouchEvent::TOUCH, bind(this, &Tutorial::onTouch));
        messageFrame->start();
    } else {
        removeEventListener(TouchEvent::TOUCH, bind(this, &Tutorial::onTouch));
        messageFrame->stop();
    }
    isEventHandler = value;
    return value;
}

void Tutorial::onTouch(TouchEvent& event) {
    // Only a finger lifted from the tutorial counts as a tap; presses and moves leave the listener
    // in place.
    if (event.getTouch(this, TouchPhase::ENDED) == nullptr) {
        return;
    }
    // Off first: the next message may put the listener back within this very tap, and must not hear it.
    removeEventListener(TouchEvent::TOUCH, bind(this, &Tutorial::onTouch));
    // A tap can only lead to the next number, so a step that waits for one must be followed
    // directly by the step it leads to: step 3 goes to 4 and runs step04. Passing false makes that
    // a new step, whose message is saved as progress.
    set_step(step + 1);
    setStep(false);
}

void Tutorial::changePage(const Ref<PageBase>& mainPage, const Ref<PageSubBase>& /*subPage*/) {
    // Does nothing when the page is already the current one, so an operation can ask for its page
    // on a replay without loading it twice. The change itself goes through the home page, and the
    // sub page is not used.
    if (MainView::instance->nowPage.get() != mainPage.get()) {
        PageManager::home->changePage(mainPage);
    }
}

void Tutorial::say(bool replay, int id, bool plate, double plateAlpha, bool top) {
    // Callers choose only between the top and the bottom of the stage, y 40 or 1030. The frame is
    // moved with every message, so one shown at the top does not affect where the next appears.
    messageFrame->textId(replay, id, plate, plateAlpha, top ? MessageFrame::TOP : MessageFrame::BOTTOM);
}

void Tutorial::frameOff(bool plate) {
    messageFrame->off(plate);
}

} // namespace game
