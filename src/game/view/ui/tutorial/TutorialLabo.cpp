// The second tutorial in the laboratory, the last tutorial mail, and the making of a star symbol.

#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/labo/LaboDetail.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialPlaces.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace game {

namespace {

/// The roulette's messages leave the wheel half in view.
constexpr double HALF = 0.5;
// At alpha 0 the mask still takes the taps, so the page behind stays fully in view while a tap
// goes to the message.
constexpr double CLEAR = 0;
constexpr double DARK = MessageFrame::DEFAULT_PLATE_ALPHA;

// Compares the main page by identity. laboRouletteComplete uses it to tell a restart, which begins
// at home, from play that is still in the laboratory.
bool isAtHome() {
    return MainView::instance->nowPage.get() == PageManager::home.get();
}

} // namespace

// The tutorial mail that leads to the laboratory.

void Tutorial::secondTutorialReady(bool /*replay*/) {
    // Leaves the lifted mail button as the way on: the mask covers the pages, and a press on the
    // button runs secondTutorialNext. The mask is set here directly because no message is shown
    // that would bring it.
    enter(TutorialStep::SECOND_TUTORIAL_READY);
    maskPlate->set_alpha(DARK);
    maskPlate->set_visible(true);
    liftMailButton(&Tutorial::secondTutorialNext);
}

void Tutorial::secondTutorialNext() {
    enter(TutorialStep::SECOND_TUTORIAL_NEXT);
    maskPlate->set_visible(false);
    // Must name the same operation that liftMailButton was given, or its listener would stay on
    // the button.
    dropMailButton(&Tutorial::secondTutorialNext);
    MainView::instance->changeSubPage(PageManager::mailList);
    pointAt(tutorial_places::MAIL_TOP_ROW, false);
}

void Tutorial::secondTutorialStart(bool replay) {
    enter(TutorialStep::SECOND_TUTORIAL_START);
    PageManager::basic->mailNewMark->set_visible(false);
    say(replay, 901, false, DARK, false);
    // The building to point at is on the planet, so a player who is still in the bar is taken back
    // first.
    if (MainView::instance->nowPage.get() == PageManager::bar.get()) {
        PageManager::bar->onBackPage();
    }
    pointAtBuilding(PageManager::zevudize->laboBt);
}

// The laboratory: a recipe, the roulette, a card.

void Tutorial::laboShowList(bool replay) {
    enter(TutorialStep::LABO_SHOW_LIST);
    // Opens the laboratory after a restart and changes nothing when the player is already in it.
    changePage(PageManager::labo);
    say(replay, 902, false, DARK, true);
}

void Tutorial::laboListSelect(bool /*replay*/) {
    enter(TutorialStep::LABO_LIST_SELECT);
    // From here to message 1003 the texts pass true for `replay` whatever the caller gave, so they
    // are shown without being saved. A restart in this stretch therefore finds 902 as the last
    // text of this lesson that was saved, and the recipe is chosen again.
    say(true, 903, true, CLEAR, true);
}

void Tutorial::laboRouletteSelectWait(bool /*replay*/) {
    enter(TutorialStep::LABO_ROULETTE_SELECT_WAIT);
    frameOff();
    pointAt(tutorial_places::LABO_SYNTHESIS);
}

void Tutorial::laboRoulette(bool /*replay*/) {
    enter(TutorialStep::LABO_ROULETTE);
    say(true, 1001, true, HALF, true);
}

void Tutorial::laboUseCardSelectWait(bool /*replay*/) {
    enter(TutorialStep::LABO_USE_CARD_SELECT_WAIT);
    say(true, 1002, true, HALF, true);
}

void Tutorial::laboUseCardSelect(bool /*replay*/) {
    enter(TutorialStep::LABO_USE_CARD_SELECT);
    frameOff();
    // The card list has placed the arrow at the card, hidden.
    arrow->set_visible(true);
}

void Tutorial::laboUseCardComplete(bool /*replay*/) {
    enter(TutorialStep::LABO_USE_CARD_COMPLETE);
    say(true, 1003, true, HALF, true);
    parkArrow();
}

void Tutorial::laboRouletteStartWait(bool /*replay*/) {
    enter(TutorialStep::LABO_ROULETTE_START_WAIT);
    // The page is handed `step` itself, so enter has to come first; before it, `step` would still
    // name the card's step.
    PageManager::laboSynthesis->set_tutorial(step);
    frameOff();
    pointAt(tutorial_places::ROULETTE_START);
}

void Tutorial::laboRouletteStart(bool /*replay*/) {
    enter(TutorialStep::LABO_ROULETTE_START);
    // Saves 1004 as the wheel starts, although laboRouletteEnd shows its text only later. A
    // restart while the wheel turns then finds 1004 saved instead of 902, and the roulette is not
    // played a second time.
    messageFrame->writeProgress(1004);
    frameOff();
    parkArrow();
}

void Tutorial::laboRouletteEnd(bool replay) {
    enter(TutorialStep::LABO_ROULETTE_END);
    say(replay, 1004, true, CLEAR, true);
}

void Tutorial::laboRouletteComplete(bool replay) {
    enter(TutorialStep::LABO_ROULETTE_COMPLETE);
    if (isAtHome()) {
        // Restarted: the result is gone, so the text waits for a tap instead.
        say(replay, 1005, true, CLEAR, true);
        return;
    }
    // In play the text comes without a mask, because the player has to press the result's own OK
    // button, to which the arrow points.
    say(replay, 1005, false, DARK, true);
    pointAt(tutorial_places::SYNTHESIS_RESULT_OK);
}

void Tutorial::secondTutorialEnd(bool /*replay*/) {
    enter(TutorialStep::SECOND_TUTORIAL_END);
    say(true, 1006, true, DARK, true);
    parkArrow();
}

// The notes are passed over: the step is entered, so that the screens hear of it, and the lesson
// goes straight on to its end. The false makes secondTutorialComplete take its full path, with the
// save of 1101 and the way out of the laboratory.
void Tutorial::earthCribNotes05(bool /*replay*/) {
    enter(TutorialStep::EARTH_CRIBNOTES05);
    frameOff();
    secondTutorialComplete(false);
}

void Tutorial::earthCribNotes05End(bool replay) {
    secondTutorialComplete(replay);
}

// Enters no step of its own, unlike earthCribNotes06End; the step changes inside
// secondTutorialComplete.
void Tutorial::earthCribNotes06(bool replay) {
    secondTutorialComplete(replay);
}

void Tutorial::earthCribNotes06End(bool replay) {
    enter(TutorialStep::EARTH_CRIBNOTES06_END);
    secondTutorialComplete(replay);
}

// Both paths end in tutorialComplete. A replay goes there at once, without entering
// SECOND_TUTORIAL_COMPLETE, since 1101 need not be saved again and there is no laboratory page to
// leave.
void Tutorial::secondTutorialComplete(bool replay) {
    if (replay) {
        tutorialComplete(replay);
        return;
    }
    enter(TutorialStep::SECOND_TUTORIAL_COMPLETE);
    // Takes the text of 1006 down before 1101 is handed over; the other way round it would take
    // away 1101 as well.
    frameOff();
    messageFrame->textId(false, 1101, false);
    PageManager::labo->onBackPage();
    tutorialComplete(false);
}

// The last tutorial mail.

void Tutorial::tutorialComplete(bool /*replay*/) {
    enter(TutorialStep::TUTORIAL_COMPLETE);
    maskPlate->set_visible(true);
    // The header's own rule locks the button at this step; the lesson needs it pressed.
    PageManager::basic->mailBt->set_isTutorial(false);
    liftMailButton(&Tutorial::onTutorialComplete);
}

// Enters no step, so the screens go on seeing TUTORIAL_COMPLETE while the mail list is open.
// tutorialCompleteNext then leads on from there.
void Tutorial::onTutorialComplete() {
    dropMailButton(&Tutorial::onTutorialComplete);
    MainView::instance->changeSubPage(PageManager::mailList);
    PageManager::basic->showTransitionComplete();
    frameOff();
    maskPlate->set_visible(false);
    pointAt(tutorial_places::MAIL_TOP_ROW);
}

void Tutorial::tutorialCompleteNext(bool /*replay*/) {
    PageManager::basic->mailNewMark->set_visible(false);
    // The blank sub page takes the place of the mail list, so that the first text of the lesson
    // stands over the main page.
    MainView::instance->changeSubPage(PageManager::subBlank);
    tutorialMakeSymbolStart(false);
}

// TUTORIAL_LAST is only passed through: tutorialComplete enters TUTORIAL_COMPLETE before this
// returns.
void Tutorial::tutorialLast(bool replay) {
    enter(TutorialStep::TUTORIAL_LAST);
    MainView::instance->changeSubPage(PageManager::subBlank);
    tutorialComplete(replay);
}

// Reading the recipe of a star symbol and of its materials.

void Tutorial::tutorialMakeSymbolStart(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL);
    // Saved on a restart too: any progress of this lesson comes back here.
    say(false, 1201, true, DARK, false);
}

void Tutorial::tutorialMakeSymbolGoLabo(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_GOLABO);
    frameOff();
    // The ranking may not have been made yet, so it is tested before it is hidden.
    if (const auto& ranking = PageManager::home->ranking) {
        ranking->set_visible(false);
    }
    pointAtBuilding(PageManager::zevudize->laboBt);
}

void Tutorial::tutorialMakeSymbolCheckSymbol(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL);
    changePage(PageManager::labo);
    // The arrow still hangs on the planet's layer, where pointAtBuilding put it, and has to be
    // taken off once the laboratory is open.
    parkArrow();
}

void Tutorial::tutorialMakeSymbolShowDetail(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_SHOW_DETAIL);
    // The texts 1202 to 1206 are shown without being saved, so 1201 stands as the saved progress
    // of the lesson until 1299. A player who stops at 1204, for example, reads the recipe again
    // from the start.
    say(true, 1202, true, DARK, false);
}

void Tutorial::tutorialMakeSymbolCheckItem01(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_CHECK_ITEM01);
    frameOff();
    // The page and the arrow must be given the same row, counted from 0: here the first material,
    // in tutorialMakeSymbolCheckItem02 the second, with 1.
    PageManager::laboDetail->setArrow(0);
    pointAt(tutorial_places::materialRow(0));
}

void Tutorial::tutorialMakeSymbolConfirmItem01(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM01);
    say(true, 1203, true, CLEAR, false);
    parkArrow();
}

void Tutorial::tutorialMakeSymbolReturn01(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_RETURN01);
    frameOff();
    PageManager::laboDetail->setReturnArrow();
    pointAt(tutorial_places::LABO_DETAIL_BACK);
}

void Tutorial::tutorialMakeSymbolCheckItem02(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_CHECK_ITEM02);
    // No frameOff is needed here, since tutorialMakeSymbolReturn01 has already taken the text of
    // 1203 away.
    PageManager::laboDetail->setArrow(1);
    pointAt(tutorial_places::materialRow(1));
}

void Tutorial::tutorialMakeSymbolConfirmItem02(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM02);
    say(true, 1204, true, CLEAR, false);
    parkArrow();
}

void Tutorial::tutorialMakeSymbolReturn02(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL_RETURN02);
    frameOff();
    PageManager::laboDetail->setReturnArrow();
    pointAt(tutorial_places::LABO_DETAIL_BACK);
}

void Tutorial::tutorialMakeSymbol03(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL03);
    say(true, 1205, true, DARK, false);
    parkArrow();
}

void Tutorial::tutorialMakeSymbol04(bool /*replay*/) {
    enter(TutorialStep::MAKE_SYMBOL04);
    say(true, 1206, true, DARK, false);
}

// Saves 1299 unless this is a replay, which moves the saved progress past 1201 and so ends the
// return to the start of the lesson.
void Tutorial::tutorialMakeSymbolComplete(bool replay) {
    enter(TutorialStep::MAKE_SYMBOL_COMPLETE);
    frameOff();
    messageFrame->textId(replay, 1299, false);
}

void Tutorial::tutorialMakeSymbolFinish(bool /*replay*/) {}

} // namespace game
