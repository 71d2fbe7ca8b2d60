/*
 * Plays the tutorial as a player would and checks its steps, mask, messages, header locks and
 * saved progress. Two numbers run side by side: the step held by the running game and the progress
 * stored with the player's account, and several tests pair them in tables. The fixture's helpers
 * build on one another: followTheTutorial acts once per round until a given step,
 * finishTheTutorial adds the free play between the lessons, and playTheWholeTutorial begins at the
 * splash. Tests that resume midway prepare an account first, start the game with it and then wait
 * for the step it should lead to.
 */
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestDetailHaveItem.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/NameInput.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/Driver.h"
#include "support/Field.h"

#include <algorithm>

namespace game {
namespace {

using support::Target;

class TutorialTest : public support::PlayTest {
protected:
    // The tutorial is looked up anew on each call instead of being kept, since several tests quit
    // and start the game again within one loop. It can be called only while GameConfig holds a
    // tutorial.
    static Tutorial& tutorial() { return *GameConfig::tutorial; }
    static const Ref<Quad>& mask() { return tutorial().maskPlate; }

    /// What the frame says, or nothing while it is hidden.
    static std::string message() {
        // Visibility is asked first, so text left in a hidden frame is never taken for a message.
        const MessageFrame& frame = *tutorial().messageFrame;
        return frame.get_visible() ? frame.textField->get_text() : "";
    }

    /// Taps where the arrow's tip reaches at the end of its poke, as a player who follows it would.
    void tapWhereTheArrowPoints() {
        const ArrowMc& arrow = *tutorial().arrow;
        // ASSERT macros return from the method they stand in, which is why the helpers using them
        // return void. The caller goes on after such a return.
        ASSERT_TRUE(arrow.get_isShown()) << "no arrow to follow";
        const double reach = 20;
        Point tip;
        // The tip is worked out in the arrow's own coordinates and converted to the screen only at
        // the end. Along its length it lies 20 beyond the end, across it in the middle: a
        // horizontal arrow gives (LENGTH + 20, WIDTH / 2), and its reverse gives (-20, WIDTH / 2).
        if (arrow.horizontal) {
            tip =
                arrow.reverse ? Point(-reach, ArrowMc::WIDTH / 2) : Point(ArrowMc::LENGTH + reach, ArrowMc::WIDTH / 2);
        } else {
            tip =
                arrow.reverse ? Point(ArrowMc::WIDTH / 2, -reach) : Point(ArrowMc::WIDTH / 2, ArrowMc::LENGTH + reach);
        }
        tapAt(arrow.localToGlobal(tip));
    }

    /// What the search found, the way back once chosen and the tutorial's mails are confirmed without an arrow.
    bool awaitsAnOk() {
        const int step = tutorial().step;
        // These two steps first show an arrow to follow and later, without a change of step, a
        // mail to confirm. Only the missing arrow tells the second situation from the first.
        const bool isOpenMail = step == TutorialStep::SECOND_TUTORIAL_NEXT || step == TutorialStep::TUTORIAL_COMPLETE;
        return (step == TutorialStep::EARTH_SEARCH_WAIT || step == TutorialStep::EARTH_RETURN_SELECT ||
                (isOpenMail && !tutorial().arrow->get_isShown())) &&
               canTap("CommonBtOk");
    }

    /// Does what the tutorial asks until it reaches `until`: taps the mask when a tap is awaited, enters a name
    /// when asked for one, and otherwise follows the arrow.
    void followTheTutorial(int until) {
        // No step has been seen yet; -1 makes the first round count as a new step, with tries at
        // 0.
        int lastStep = -1;
        int tries = 0;
        while (tutorial().step != until) {
            // Counts the rounds in a row that began at the same step: 5, 5, 5, 6 gives 0, 1, 2, 0.
            // Twelve rounds at one step are allowed, and the thirteenth fails with tries at 12.
            tries = tutorial().step == lastStep ? tries + 1 : 0;
            lastStep = tutorial().step;
            // Some steps take a few taps (the items of a delivery), but no step takes this many.
            ASSERT_LT(tries, 12) << "following the tutorial gets nowhere at step " << lastStep;
            waitUntil(
                "something to follow after step " + std::to_string(tutorial().step),
                [&] {
                    // The target step itself ends the wait, since it may offer nothing to tap.
                    return tutorial().step == until || tutorial().isEventHandler || tutorial().arrow->get_isShown() ||
                           tutorial().step == TutorialStep::NAME_INPUT_START || awaitsAnOk();
                },
                40'000); // a flight, a walk or a spin takes a while
            settle();
            // The step is read again because it may have moved on during the wait and the
            // settling. Without the check that follows, a round could act once more and carry the
            // tutorial past the target.
            const int before = tutorial().step;
            if (before == until) {
                break;
            }
            if (tries == 0) {
                screenshot("tutorial-step-" + std::to_string(before));
            }
            // The order matters: an awaited tap on the mask comes first, then an OK, then the
            // name. The arrow is the last resort, and following it fails if none is shown.
            if (tutorial().isEventHandler) {
                tapTheMask();
            } else if (awaitsAnOk()) {
                tap("CommonBtOk");
            } else if (before == TutorialStep::NAME_INPUT_START) {
                // Both targets are looked for within the name input only, because CommonBtOk is a
                // name that other windows use too.
                tap(Target("OptionReNameFrame").within(tutorial().nameInput));
                type("ねこ");
                tap(Target("CommonBtOk").within(tutorial().nameInput));
            } else {
                tapWhereTheArrowPoints();
            }
            settle();
        }
    }

    /// The wheat field next to the ship on the first stage, and what the bar's second quest asks of it.
    static constexpr int WHEAT_FIELD = 22;
    static constexpr int WHEAT_WANTED = 2;

    /// The wheat in the item box and in the rucksack.
    int wheatHeld() {
        const int wheat = accounts.id("こがね麦");
        const server::Player stored = player();
        // The box stores an amount under each item's id, while the rucksack lists every piece by
        // itself and has to be counted. One in the box and two entries in the rucksack give 3. An
        // id missing from the box counts as 0, and without a trip the box alone counts.
        const int inBox = stored.items.contains(wheat) ? stored.items.at(wheat) : 0;
        return inBox + (stored.trip ? static_cast<int>(std::ranges::count(stored.trip->items, wheat)) : 0);
    }

    // The node alone is not enough: the state must also be EarthMoveEnd, so a player still on the
    // move does not count as arrived. The pointer is tested first because there may be no current
    // node.
    static bool isStandingOn(int node) {
        const auto& logic = *GameConfig::gameLogic;
        return logic.playerNowNode && logic.playerNowNode->id == node && logic.nowState == StateType::EarthMoveEnd;
    }

    /// Walks there, and sets out again after each cat that stops the walk.
    void walkTo(int node) {
        // Does nothing if the player already stands there. The loop condition is tested before the
        // limit, so an arrival on the sixth walk still succeeds and only a seventh attempt fails.
        for (int walks = 0; !isStandingOn(node); ++walks) {
            ASSERT_LT(walks, 6) << "the cats keep the player from node " << node;
            tap("EarthTopBtMove");
            DisplayObject* area = support::nodeArea(node);
            ASSERT_NE(area, nullptr) << "node " << node;
            tap(Target(area));
            tap("CommonBtOk");
            // Ends either on arrival or on an OK button that a cat's interruption brings up. Which
            // of the two it was is decided after settling, by asking for the position again.
            waitUntil(
                "the walk to node " + std::to_string(node), [&] { return isStandingOn(node) || canTap("CommonBtOk"); },
                60'000);
            settle();
            if (!isStandingOn(node)) {
                // What the cat did is told; then the player is free to go on.
                tap("CommonBtOk");
                waitFor("EarthTopBtMove");
                settle();
            }
        }
    }

    /// Flies alone to the first stage, as the last lesson's words ask, searches the wheat field until the rucksack
    /// holds what the bar wants, and brings it home.
    void gatherTheWheat() {
        settle();
        tap("HomeTopBtShip01");
        waitFor("MapSelecterTopLabelTitle");
        settle();
        tap("MapSelecterTopSliderBt01");
        waitUntil(
            "the stage", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 60'000);
        waitFor("EarthTopBtMove", 60'000);
        // Both conditions must hold at once, since wheat can be lost between the field and the
        // ship. If a robbery leaves fewer than 2, another round goes back to the field, where the
        // count of searches starts afresh.
        settle();
        // The cats may rob the rucksack on the way back, and then the player goes again.
        for (int rounds = 0; wheatHeld() < WHEAT_WANTED || !isStandingOn(server::SHIP_NODE); ++rounds) {
            ASSERT_LT(rounds, 4) << "the wheat never reaches the ship";
            walkTo(WHEAT_FIELD);
            // Searches only for what is missing: with one wheat left after a robbery, one
            // successful find is enough.
            for (int searches = 0; wheatHeld() < WHEAT_WANTED; ++searches) {
                ASSERT_LT(searches, 8) << "the wheat field gives no wheat";
                tap("EarthTopBtSearch");
                waitFor("CommonBtOk", 60'000);
                settle();
                tap("CommonBtOk");
                settle();
            }
            walkTo(server::SHIP_NODE);
        }
        // The loop above ends only at the ship's node, and the return is started from there.
        tap("EarthTopBtReturn");
        waitFor("EarthInfoLabelReturn");
        settle();
        tap("CommonBtOk");
        waitFor("EarthCompleteLabelGetItem");
        settle();
        tap("CommonBtOk");
        // Home counts as reached only when the mode and the page agree, so the next taps do not
        // meet a page that is still changing.
        waitUntil("home", [] {
            return GameConfig::gameLogic->nowMode == ModeType::HOME &&
                   MainView::instance->nowPage.get() == PageManager::home.get();
        });
        settle();
    }

    /// Delivers the wheat of the bar's second quest and goes back home, where the lesson's mail is found.
    void clearTheSecondQuest() {
        settle();
        tap("HomeTopBtBar01");
        waitFor("CommonBtGoBack");
        settle();
        tap("こがね麦");
        waitFor("BarTopBtReport");
        settle();
        // Each tap on the held item hands over one piece, so WHEAT_WANTED taps, that is two, fill
        // the order before the report.
        const Ref<SimpleButton> held = PageManager::questDetail->haveItem->normalItem->bt;
        for (int i = 0; i < WHEAT_WANTED; ++i) {
            tap(held);
        }
        tap("BarTopBtReport");
        // The server call is awaited before the OK button, so that the button tapped next is the
        // one that follows the delivery.
        waitForCall("eventQuestClear");
        waitFor("CommonBtOk");
        settle();
        tap("CommonBtOk");
        settle();
        tap("CommonBtGoBack");
        waitForStep(TutorialStep::SECOND_TUTORIAL_READY, 20'000);
    }

    /// From wherever the lessons stand to the end of the last one. The opening ends in free play, in which the
    /// player earns the bar's second quest that brings the laboratory's lesson.
    void finishTheTutorial() {
        // The step decides whether the free play still lies ahead. An account saved at 704 resumes
        // at FIRST_TUTORIAL_COMPLETE: following returns at once, and the wheat is gathered. Later
        // steps skip the block, because their quest is already done and its lesson could not be
        // reached again.
        if (tutorial().step <= TutorialStep::FIRST_TUTORIAL_COMPLETE) {
            followTheTutorial(TutorialStep::FIRST_TUTORIAL_COMPLETE);
            gatherTheWheat();
            clearTheSecondQuest();
        }
        followTheTutorial(TutorialStep::MAKE_SYMBOL_COMPLETE);
        settle();
        EXPECT_EQ(savedProgress(), 1299);
        expectClientEqualsServer();
    }

    /// From an empty data folder to the end of the last lesson.
    void playTheWholeTutorial() {
        load();
        tap("StartBt");
        hold("PROLOGUE", 10'000);
        waitForStep(1, 60'000);
        followTheTutorial(TutorialStep::FIRST_TUTORIAL_COMPLETE);
        EXPECT_EQ(savedProgress(), 704);
        EXPECT_EQ(player().name, "ねこ");
        // The step is already FIRST_TUTORIAL_COMPLETE here, so this goes straight on to the wheat.
        finishTheTutorial();
    }

    /// A tap on the mask, where nothing of the page is in the way.
    void tapTheMask() { tapAt({360, 640}); }

    // Waits for exactly this step, not for this step or a later one. It suits steps at which the
    // tutorial rests; one that is merely passed through may go by between two looks.
    void waitForStep(int step, double patienceMs = PATIENCE_MS) {
        waitUntil(
            "step " + std::to_string(step), [=] { return tutorial().step == step; }, patienceMs);
    }

    int savedProgress() { return player().progress; }

    /// An account past the tutorial whose saved progress is `progress`.
    std::string savedAt(int progress) {
        // Only the progress number is rewritten, and everything else stays as in a finished
        // account. Tests that need the state belonging to an earlier lesson use
        // accounts.atProgress instead.
        const std::string account = accounts.finishedTutorial();
        accounts.edit(account, [=](server::Player& player) { player.progress = progress; });
        return account;
    }
};

TEST_F(TutorialTest, ANewPlayerLandsAndIsLedToTheMailButtonAlone) {
    load();
    EXPECT_EQ(tutorial().step, 0);
    EXPECT_TRUE(MainView::instance->whiteBoard->get_isShown()) << "the planet waits behind white";
    tap("StartBt");
    // A held finger hurries the prologue; then come the white-out and the landing.
    hold("PROLOGUE", 10'000);
    waitForStep(1, 60'000);
    settle();
    screenshot("tutorial-01-mail-button");

    EXPECT_TRUE(mask()->get_isShown());
    EXPECT_EQ(message(), "") << "the first step has no words";
    EXPECT_FALSE(MainView::instance->whiteBoard->get_isShown());
    EXPECT_TRUE(canTap(PageManager::basic->mailBt));
    EXPECT_FALSE(canTap(PageManager::basic->forumBt)) << "the mask covers the rest of the header";
    // Step and progress are different numbers: the game stands at step 1 while 201 is stored.
    EXPECT_EQ(savedProgress(), 201);

    tapWhereTheArrowPoints();
    waitForStep(2);
    EXPECT_EQ(MainView::instance->nowSubPage.get(), PageManager::mailList.get());
    EXPECT_FALSE(mask()->get_isShown());
    EXPECT_EQ(PageManager::basic->mailBt->get_parent(), PageManager::basic->buttonLayer.get())
        << "the button goes back to the header";
    EXPECT_LE(link.count("openMessageBox"), 1) << "the header's own action must stay muted";
}

TEST_F(TutorialTest, TheTextsBeforeTheFlightLeadToTheShip) {
    play(accounts.atProgress(203));
    waitForStep(6);
    EXPECT_EQ(message(), GameConfig::master->messageMaster.map.get(203)->message);
    EXPECT_TRUE(mask()->get_isShown());
    EXPECT_TRUE(tutorial().messageFrame->next->get_isShown()) << "a tap is awaited";
    screenshot("tutorial-06-text");
    // Clears the record of the start, so that the count of updateTutorial below covers only what
    // the tap on the mask causes.
    link.forgetCalls();

    tapTheMask();
    waitForStep(13);
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(mask()->get_isShown());
    EXPECT_EQ(link.count("updateTutorial"), 0) << "a restored text is not saved again";
    settle();
    screenshot("tutorial-13-ship");

    tapWhereTheArrowPoints();
    waitForStep(14);
    waitUntil("the ship page", [] { return MainView::instance->nowPage.get() == PageManager::ship.get(); });
    EXPECT_EQ(PageManager::ship->tutorial, 14);
}

TEST_F(TutorialTest, TheLaterTutorialMailsAreReachedByTheLiftedMailButton) {
    struct Case {
        int progress;
        int step;
        int afterPress;
    };
    // Pressing the mail button moves only the first row to another step. In the other two the step
    // stays the same, so the opened mail list and the hidden mask have to show that the press
    // worked.
    const Case cases[] = {
        {801, TutorialStep::SECOND_TUTORIAL_READY, TutorialStep::SECOND_TUTORIAL_NEXT},
        {1101, TutorialStep::TUTORIAL_COMPLETE, TutorialStep::TUTORIAL_COMPLETE},
        {1111, TutorialStep::TUTORIAL_COMPLETE, TutorialStep::TUTORIAL_COMPLETE},
    };
    for (const auto& [progress, step, afterPress] : cases) {
        SCOPED_TRACE(progress);
        play(savedAt(progress));
        waitForStep(step);
        settle();
        screenshot("tutorial-mail-" + std::to_string(progress));
        EXPECT_TRUE(mask()->get_isShown());
        EXPECT_FALSE(canTap(PageManager::basic->itemBt));
        tapWhereTheArrowPoints();
        settle();
        EXPECT_EQ(tutorial().step, afterPress);
        EXPECT_FALSE(mask()->get_isShown());
        EXPECT_EQ(MainView::instance->nowSubPage.get(), PageManager::mailList.get());
        EXPECT_FALSE(PageManager::basic->mailBt->switchCallBack) << "the button does its own work again";
        quit();
    }
}

TEST_F(TutorialTest, TheLastTutorialMailIsReadAtHomeEvenWithAStageActive) {
    const std::string account = accounts.atProgress(1101);
    // The account is played up to 1101 and then edited: the progress goes to 1111, and an empty
    // trip makes a stage active, which would otherwise be a reason to start there instead of at
    // home.
    accounts.edit(account, [](server::Player& player) {
        player.progress = 1111;
        player.trip = server::Trip{};
    });
    play(account);
    waitForStep(TutorialStep::TUTORIAL_COMPLETE);
    settle();
    EXPECT_EQ(MainView::instance->nowPage.get(), PageManager::home.get());
    EXPECT_EQ(GameConfig::gameLogic->nowMode, ModeType::HOME);
    followTheTutorial(TutorialStep::MAKE_SYMBOL_COMPLETE);
    EXPECT_EQ(savedProgress(), 1299);
}

TEST_F(TutorialTest, ADoubleTapOnTheMaskMovesOnOneStep) {
    play(accounts.atProgress(202));
    waitForStep(5);
    tapTheMask();
    tapTheMask();
    settle();
    EXPECT_EQ(tutorial().step, 13) << "one tap to 6, the next passes 7 on to 13";
    // 203 belongs to step 6, reached by the first tap. The second tap moves on to 13 without
    // saving anything.
    EXPECT_EQ(savedProgress(), 203);
}

TEST_F(TutorialTest, ARestartResumesAtTheLastSavedMessage) {
    struct Case {
        int progress;
        int step;
        /// Whether the message comes back on the screen.
        bool shown;
        /// What the restart itself saves.
        int saved;
    };
    // Some rows do not come back exactly where they were saved. 1205 falls back to MAKE_SYMBOL and
    // stores 1201; 10202 goes on to step 10203 but stays stored as 10202; 10402 goes on to 10403
    // and stores that as well.
    const Case cases[] = {
        {704, TutorialStep::FIRST_TUTORIAL_COMPLETE, false, 704},
        {1205, TutorialStep::MAKE_SYMBOL, true, 1201},
        {1299, TutorialStep::MAKE_SYMBOL_FINISH, false, 1299},
        {10201, 10201, true, 10201},
        {10202, 10203, false, 10202},
        {10502, 10502, false, 10502},
        {10402, 10403, true, 10403},
        {10811, 10811, false, 10811},
    };
    for (const auto& [progress, step, shown, saved] : cases) {
        SCOPED_TRACE(progress);
        play(savedAt(progress));
        waitForStep(step);
        settle();
        screenshot("tutorial-resume-" + std::to_string(progress));
        EXPECT_EQ(!message().empty(), shown);
        // The ranking must be the exact opposite of the message, in rows with a message and in
        // rows without one.
        EXPECT_EQ(PageManager::home->ranking->get_visible(), !shown) << "the ranking makes way for a message";
        EXPECT_EQ(savedProgress(), saved);
        quit();
    }
}

// The charge comes back on this side alone: the server never counted the lesson's gift. The restart table below
// checks that both sides agree again once the trip is over.
TEST_F(TutorialTest, ARestartOnTheBarrierStepsGivesBackTheFreeCharge) {
    const int restarts[][2] = {{407, TutorialStep::EARTH_SET_BARRIER}, {501, TutorialStep::EARTH_CRIBNOTES04_END}};
    for (const auto& [progress, step] : restarts) {
        SCOPED_TRACE(progress);
        play(accounts.atProgress(progress));
        waitForStep(step);
        settle();
        // Both values are read from the client's own objects, the player on the field and the user
        // data, and not from the stored account.
        EXPECT_TRUE(GameConfig::fieldMap->player->get_barrier());
        EXPECT_EQ(GameConfig::userData->status->barrierNum, 1);
        quit();
    }
}

TEST_F(TutorialTest, ARefusedProgressIsNoNewPlayer) {
    const std::string account = savedAt(1299);
    link.refuseNext("nowTutorialProgress", "E77");
    launch(account);
    waitFor("正しいデータを取得できませんでした。\nE77\nゲームを起動しなおしてください。\n");
    // Calls that must not happen cannot be waited for. The second gives the start time to send
    // them before the counts are read; a refusal mistaken for a new player would show up as an
    // updateTutorial.
    wait(1000);
    EXPECT_EQ(link.count("updateTutorial"), 0);
    EXPECT_EQ(link.count("getPlayerStage"), 0) << "the chain stops at the alert";
    EXPECT_EQ(savedProgress(), 1299);
}

TEST_F(TutorialTest, TheFirstSymbolBringsTheGodsFirstWordsAtHome) {
    const std::string account = savedAt(1299);
    accounts.giveSymbols(account, 1);
    play(account);
    waitForStep(10001);
    settle();
    screenshot("tutorial-god-10001");
    EXPECT_EQ(message(), GameConfig::master->messageMaster.map.get(10001)->message);
    EXPECT_TRUE(mask()->get_isShown());
    // The mask is shown and yet wholly transparent: it awaits the tap without darkening the page.
    EXPECT_EQ(mask()->get_alpha(), 0) << "the home stays in view";
    EXPECT_FALSE(PageManager::home->ranking->get_visible()) << "the ranking gives way to the god";
    EXPECT_EQ(savedProgress(), 10001);

    tapTheMask();
    waitForStep(10002);
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(mask()->get_isShown());
    waitUntil("the own home", [] { return MainView::instance->nowPage.get() == PageManager::myHome.get(); });
}

TEST_F(TutorialTest, TheFrameKeepsTheMaskWithinItsLimits) {
    play(savedAt(1299));
    MessageFrame& frame = *tutorial().messageFrame;
    link.forgetCalls();

    frame.textId(true, 202, true, 1.0);
    // The requested 1.0 is cut down to DEFAULT_PLATE_ALPHA, the upper limit. The 0.3 asked for
    // below lies within the limits and is taken as it is.
    EXPECT_EQ(mask()->get_alpha(), MessageFrame::DEFAULT_PLATE_ALPHA);
    EXPECT_TRUE(tutorial().isEventHandler);

    frame.textId(true, 202, true, 0.3, MessageFrame::TOP);
    frame.textId(true, 1101, true);
    EXPECT_TRUE(mask()->get_isShown());
    EXPECT_EQ(mask()->get_alpha(), 0.3) << "a marker leaves the mask as it was";
    EXPECT_FALSE(tutorial().isEventHandler);
    EXPECT_FALSE(frame.get_visible());

    frame.textId(false, 300, false);
    frame.textId(false, 0, true);
    EXPECT_TRUE(mask()->get_isShown());
    EXPECT_FALSE(tutorial().isEventHandler);
    settle();
    // An ASSERT, because the next line reads the last recorded call and needs one to exist. All
    // the calls to textId since the record was cleared must lead to this single save.
    ASSERT_EQ(link.count("updateTutorial"), 1);
    EXPECT_EQ(link.last("updateTutorial").parameters, Value::list({301}));
    EXPECT_EQ(tutorial().step, TutorialStep::MAKE_SYMBOL_FINISH) << "a tap on the mask did nothing";
}

TEST_F(TutorialTest, TheHeaderLocksFollowTheTutorialsStepAndNotTheValuePassed) {
    play(savedAt(1299));
    BasicTop& header = *PageManager::basic;
    struct Case {
        int step;
        /// A value whose locks would differ from the step's.
        int passed;
        bool mailFree;
        bool restFree;
    };
    // Each passed value has a row, or a neighbour's result, to be told apart from. In the first
    // row step 1 frees the mail alone; had the passed 30 counted, the mail would be locked, as the
    // second row shows.
    for (const auto& [step, passed, mailFree, restFree] : {
             Case{1, 30, true, false},
             Case{30, 1213, false, false},
             Case{67, 68, false, false},
             Case{68, 30, true, true},
             Case{70, 1, true, false},
             Case{71, 70, false, false},
             Case{1212, 1213, false, false},
             Case{1213, 30, true, true},
         }) {
        SCOPED_TRACE(step);
        tutorial().step = step;
        header.set_tutorial(passed);
        EXPECT_EQ(header.tutorial, passed) << "the value passed is kept";
        header.set_isEnable(true);
        EXPECT_EQ(header.mailBt->get_isEnabled(), mailFree);
        EXPECT_EQ(header.forumBt->get_isEnabled(), restFree);
        EXPECT_EQ(header.itemBt->get_isEnabled(), restFree);
        // Disabling the header overrides the step: the mail button is off even in the rows that
        // leave it free.
        header.set_isEnable(false);
        EXPECT_FALSE(header.mailBt->get_isEnabled());
    }
    // The loop leaves the tutorial at step 1213 and the header disabled. Both are put back to the
    // finished state before the test ends.
    tutorial().step = TutorialStep::MAKE_SYMBOL_FINISH;
    header.set_tutorial(tutorial().step);
    header.set_isEnable(true);
}

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryLessonByTheArrowAlone) {
    playTheWholeTutorial();
}

TEST_F(TutorialTest, AnswersSecondsLateLeadNoLessonAstray) {
    // The delay is set before the game loads, so the loading already runs with late answers.
    link.setLatency(2'000);
    playTheWholeTutorial();
}

TEST_F(TutorialTest, ARestartAtAnySavedProgressLeadsOnToTheEnd) {
    struct Case {
        int progress;
        /// How far the lessons were played before; the server alone sets the rest.
        int played;
    };
    // The two numbers differ in two rows: 1111 is played up to 1101 and 1205 up to 1201, and the
    // remaining distance is set by editing the stored progress.
    const Case cases[] = {
        {201, 201},   {202, 202},   {203, 203},   {301, 301},   {302, 302},   {303, 303},   {304, 304},
        {305, 305},   {402, 402},   {403, 403},   {404, 404},   {405, 405},   {406, 406},   {407, 407},
        {501, 501},   {502, 502},   {601, 601},   {603, 603},   {604, 604},   {701, 701},   {702, 702},
        {703, 703},   {704, 704},   {801, 801},   {901, 901},   {902, 902},   {1004, 1004}, {1005, 1005},
        {1101, 1101}, {1111, 1101}, {1201, 1201}, {1205, 1201}, {1299, 1299},
    };
    for (const auto& [progress, played] : cases) {
        SCOPED_TRACE(progress);
        const std::string account = accounts.atProgress(played);
        // The init capture makes a plain copy of the structured binding, which a lambda could not
        // capture directly before C++20.
        accounts.edit(account, [progress = progress](server::Player& player) { player.progress = progress; });
        play(account);
        // At 1299 no lesson is left to follow, so only the unlocked header and the agreement with
        // the server are checked. The other rows play on from wherever they resume, with the wheat
        // gathered in those up to 704.
        if (progress == 1299) {
            waitForStep(TutorialStep::MAKE_SYMBOL_FINISH);
            EXPECT_TRUE(canTap(PageManager::basic->itemBt)) << "nothing is left to lock";
            expectClientEqualsServer();
        } else {
            finishTheTutorial();
        }
        // Each row starts its own game with play, so the running one has to be ended first.
        quit();
    }
}

} // namespace
} // namespace game
