/*
 * Plays the bar's quests as a player would, from the list over the delivery page to the result,
 * and checks what is shown, what was sent to the server and what the server holds afterwards. A
 * test first prepares an account on the server, then starts the game with it, opens the bar and
 * taps its way through. The link between client and server records the calls, and it can also
 * hold, refuse or alter the next answer of a kind, which has to be arranged before the tap that
 * causes the call. Many tests end by comparing the client's state with the server's.
 */
#include "game/component/button/SimpleButton.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/QuestComplete.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestDetailDeliverableItem.h"
#include "game/view/ui/bar/QuestDetailHaveItem.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "server/rules/Quests.h"
#include "support/Driver.h"

#include <algorithm>

namespace game {
namespace {

// Gathers the ways into the bar and short names for the buttons of the delivery page.
class BarTest : public support::PlayTest {
protected:
    /// At home, past the tutorial, in an area where every event quest is open.
    std::string playerAtLevel(int areaLevel) {
        const std::string account = accounts.finishedTutorial();
        // Changes the account on the server, so it has to happen before play starts the client
        // with it.
        accounts.edit(account, [&](server::Player& player) { player.areaLevel = areaLevel; });
        return account;
    }

    // Expects to be at home. The button for going back appears once the page has faded in and the
    // quests are loaded, so waiting for it covers both.
    void openBar() {
        tap("HomeTopBtBar01");
        waitFor("CommonBtGoBack");
        settle();
    }

    /// Plays a player who holds the one juice that a quest asks for, up to choosing it on the delivery page.
    void chooseTheJuiceForItsQuest() {
        const std::string account = playerAtLevel(1);
        accounts.giveItem(account, accounts.id("ぶどうジュース"), 1);
        play(account);
        openBar();
        tap("ぶどうジュース");
        tap(heldNormal());
    }

    // Reaches the page through the game's static pages, so this and the helpers below work only
    // once the game is running.
    static QuestDetail& detail() { return *PageManager::questDetail; }
    // Held pieces are those the player can still add, chosen ones those already laid out for
    // delivery. Tapping a held piece moves one over, and tapping a chosen one takes it back.
    static Ref<SimpleButton> heldNormal() { return detail().haveItem->normalItem->bt; }
    static Ref<SimpleButton> heldStar() { return detail().haveItem->starItem->bt; }
    static Ref<SimpleButton> chosenNormal() { return detail().deliverablesItem->normalItem->bt; }
    static Ref<SimpleButton> chosenStar() { return detail().deliverablesItem->starItem->bt; }
    static bool reportable() { return detail().reportBt->get_isEnabled(); }
};

TEST_F(BarTest, ACoinQuestTakesBothGradesAndPaysTheBonusToTheHeader) {
    const std::string account = playerAtLevel(1);
    // One normal and one star piece: the last argument is the number of star pieces.
    accounts.giveItem(account, accounts.id("ぶどうジュース"), 1, 1);
    play(account);
    openBar();
    screenshot("bar-list");
    EXPECT_TRUE(sees("BarTopLabelPossible"));

    tap("ぶどうジュース");
    waitFor("BarTopBtReport");
    screenshot("bar-detail");
    EXPECT_FALSE(reportable());
    EXPECT_FALSE(chosenNormal()->get_isEnabled());

    // The star piece counts too, since this quest takes either grade; one piece completes it.
    tap(heldStar());
    EXPECT_TRUE(reportable());
    // A normal piece is still there, but once the quest has what it wants no more can be added.
    EXPECT_FALSE(heldNormal()->get_isEnabled()) << "the delivery is complete";
    // Taking the piece back opens the choice again: the report button goes off and the normal
    // piece can be tapped.
    tap(chosenStar());
    EXPECT_FALSE(reportable());
    EXPECT_TRUE(heldNormal()->get_isEnabled());
    tap(heldStar());

    // From here on the record holds only calls made by the delivery, so the waits below cannot be
    // met by a call from the start of the game.
    link.forgetCalls();
    tap("BarTopBtReport");
    waitFor("ボーナス");
    const auto& delivery = link.last("eventQuestClear");
    // The quest's number, then the normal and the star pieces handed in.
    EXPECT_EQ(delivery.parameters, Value::list({11, 0, 1}));
    // The result page loads the item box anew; the later comparison of client and server needs
    // that answer.
    waitForCall("getPlayerItemBox");
    wait(1600);
    screenshot("bar-result-coins");
    EXPECT_TRUE(sees("800"));
    EXPECT_EQ(timesPlayed("SE_STAMP"), 1);
    EXPECT_EQ(timesPlayed("SE_DONE"), 1);

    tap("CommonBtOk");
    waitForCall("getQuestList");
    settle();
    EXPECT_TRUE(sees("BarTopLabelComplete"));
    expectClientEqualsServer();
    // The bonus is taken from the server's recorded answer, while the starting 1000 and the reward
    // of 800 are fixed.
    EXPECT_EQ(player().coins, 1000 + 800 + delivery.answer["bonusMoney"].toInt());
}

TEST_F(BarTest, AStarQuestTakesOnlyStarPiecesAndPaysGems) {
    const std::string account = playerAtLevel(3);
    // Five normal pieces are there to tempt: they must stay out of reach for a quest that wants a
    // star piece.
    accounts.giveItem(account, accounts.id("鉄のくさり"), 5, 1);
    play(account);
    openBar();
    scrollTo("鉄のくさり");
    tap("鉄のくさり");
    waitFor("BarTopBtReport");
    EXPECT_FALSE(heldNormal()->get_isEnabled()) << "normal pieces do not count";
    tap(heldStar());
    // The only star piece has moved over to the delivery.
    EXPECT_FALSE(heldStar()->get_isEnabled()) << "nothing of that grade is left";
    EXPECT_TRUE(reportable());

    tap("BarTopBtReport");
    waitFor("ゲット！");
    EXPECT_EQ(link.last("eventQuestClear").parameters, Value::list({16, 0, 1}));
    EXPECT_FALSE(sees("ボーナス"));
    waitForCall("getPlayerItemBox");
    settle();
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer();
    // The 50 the player began with and 20 as the reward.
    EXPECT_EQ(player().gems, 50 + 20);
}

TEST_F(BarTest, ToolAndCardRewardsAreNamedAndReachTheItemBox) {
    const std::string account = playerAtLevel(5);
    accounts.giveItem(account, accounts.id("めざめの一杯"), 2);
    accounts.giveItem(account, accounts.id("打ち上げ花火"), 0, 1);
    play(account);
    openBar();
    screenshot("bar-list-long");

    // Both deliveries are made in one visit, so the second also shows that the list works again
    // after a result page.
    for (const auto& [wanted, reward] :
         {std::pair{"めざめの一杯", "ゲンキ回復薬"}, {"打ち上げ花火", "失敗→奇跡（強）"}}) {
        SCOPED_TRACE(wanted);
        scrollTo(wanted);
        tap(wanted);
        waitFor("BarTopBtReport");
        // Adds star pieces first and normal ones after, until the quest is satisfied. One quest
        // here has only normal pieces and the other only a star piece, and the numbers given above
        // have to be enough for the loop to end.
        while (!reportable()) {
            tap(heldStar()->get_isEnabled() ? heldStar() : heldNormal());
        }
        tap("BarTopBtReport");
        waitFor(reward);
        waitForCall("getPlayerItemBox");
        settle();
        screenshot(std::string("bar-result-") + reward);
        tap("CommonBtOk");
        settle();
        // Without this the second round's wait for the item box would be met by the first round's
        // call.
        link.forgetCalls();
    }
    expectClientEqualsServer();
}

TEST_F(BarTest, ARefusedDeliveryKeepsThePageAndCanBeTriedAgain) {
    const std::string account = playerAtLevel(1);
    accounts.giveItem(account, accounts.id("焼きたてパン"), 2);
    play(account);
    openBar();
    tap("焼きたてパン");
    waitFor("BarTopBtReport");
    tap(heldNormal());
    tap(heldNormal());
    // Refuses one call only, so the second attempt further down reaches the server.
    link.refuseNext("eventQuestClear", "このクエストは受付を終了しました。");
    tap("BarTopBtReport");
    waitUntil("the alert", [&] { return !alertText().empty(); });
    EXPECT_THAT(alertText(), testing::HasSubstr("このクエストは受付を終了しました。"));
    tap("OK_BT");
    EXPECT_TRUE(sees("BarTopBtReport"));
    // The pieces stay on the page after the refusal, but the report button is off until the choice
    // changes.
    EXPECT_FALSE(reportable());

    // Takes one of the two pieces back and adds it again, which makes the delivery complete anew
    // and turns the button on.
    tap(chosenNormal());
    tap(heldNormal());
    ASSERT_TRUE(reportable());
    tap("BarTopBtReport");
    waitFor("ゲット！");
    waitForCall("getPlayerItemBox");
    settle();
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer();
}

TEST_F(BarTest, LeavingTheBarWhileItReloadsLeavesItsListAlone) {
    chooseTheJuiceForItsQuest();
    tap("BarTopBtReport");
    waitFor("ゲット！");
    waitForCall("getPlayerItemBox");
    settle();

    // The busy indicator keeps the player in the bar meanwhile, but the tutorial leaves it at once after OK.
    link.holdNext("getEventQuest");
    tap("CommonBtOk");
    // Changes the page directly, as the tutorial does, while the answer for the list is still held
    // back.
    MainView::instance->changePage(PageManager::home);
    wait(1500);
    link.release();
    settle();
    // The answer arrives after the page was left, and it must not fill the list of a page that is
    // no longer shown.
    EXPECT_TRUE(PageManager::questList->scrollPanel->plates.empty());
    EXPECT_FALSE(sees("CommonBtGoBack"));

    openBar();
    // A late answer that had filled the list would show here as a second plate for the same quest.
    EXPECT_EQ(countOf("ぶどうジュース"), 1) << "no quest is listed twice";
}

TEST_F(BarTest, DuringTheTutorialOnlyItsQuestIsListedAndInThePlainFrame) {
    const std::string account = accounts.atProgress(601);
    accounts.giveItem(account, accounts.id("モチャの実"), 2);
    play(account);
    openBar();
    screenshot("bar-tutorial");
    // The tutorial's quest is listed without asking the server for the list of quests.
    EXPECT_EQ(link.count("getQuestList"), 0);
    EXPECT_TRUE(sees("モチャの実"));
    EXPECT_FALSE(sees("BarTopLabelEvent_n"));
    EXPECT_FALSE(sees("CommonFrameEvent_n"));
    EXPECT_TRUE(sees("∞"));
}

// The server's answer is altered on its way so that each quest seems to pay another kind of
// reward. The shown text must come from looking up the type and identifier in the client's master
// data, and a reward that cannot be named gives the failure line.
TEST_F(BarTest, TheResultNamesTheRewardFromTheMasterData) {
    const std::string account = playerAtLevel(5);
    accounts.giveItem(account, accounts.id("お花見だんご"), 3);
    accounts.giveItem(account, accounts.id("しましまスイカ"), 5);
    accounts.giveItem(account, accounts.id("はじけるソーダ"), 2);
    play(account);
    openBar();
    struct Case {
        const char* quest;
        int rewardType;
        std::string rewardItemId;
        std::string shown;
    };
    const Case cases[] = {
        {"お花見だんご", 6, std::to_string(accounts.recipeId("ボンジュールの塔")), "ボンジュールの塔"},
        // A sixth character is dropped from the identifier.
        {"しましまスイカ", 5, std::to_string(accounts.id("失敗→成功（強）")) + "9", "失敗→成功（強）"},
        {"はじけるソーダ", 2, "19999", "納品に失敗しました・・・"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.quest);
        scrollTo(example.quest);
        tap(example.quest);
        waitFor("BarTopBtReport");
        while (!reportable()) {
            tap(heldNormal());
        }
        // Changes the answer alone; the delivery itself is carried out on the server as usual.
        link.editNext("eventQuestClear", [&](Value& answer) {
            answer.set("rewardType", example.rewardType);
            answer.set("rewardItemId", example.rewardItemId);
        });
        link.forgetCalls();
        tap("BarTopBtReport");
        waitFor(example.shown);
        // The line for a received reward goes with the two that can be named and is absent for
        // type 2, which shows the failure text.
        EXPECT_EQ(sees("ゲット！"), example.rewardType != 2);
        // The item box is reloaded whatever the reward line says.
        waitForCall("getPlayerItemBox");
        settle();
        screenshot(std::string("bar-result-type-") + std::to_string(example.rewardType));
        tap("CommonBtOk");
        settle();
    }
}

TEST_F(BarTest, WhileTheFirstLessonWaitsForTheItemBoxTheResultCannotBeLeft) {
    chooseTheJuiceForItsQuest();
    // The lesson waits here for the item box that the result reloads.
    const int finished = GameConfig::tutorial->step;
    GameConfig::tutorial->step = TutorialStep::QUEST_DELIVERED_ITEM_WAIT;
    // Held before the report, because the result page asks for the item box by itself.
    link.holdNext("getPlayerItemBox");
    tap("BarTopBtReport");
    waitFor("ゲット！");
    wait(500);
    // With the answer outstanding the button has to stay off, however long the player waits.
    EXPECT_FALSE(PageManager::questComplete->okBt->get_isEnabled()) << "a quick OK would strand the lesson";
    link.release();
    waitUntil("the item box", [] { return PageManager::questComplete->okBt->get_isEnabled(); });
    EXPECT_EQ(GameConfig::tutorial->step, TutorialStep::QUEST_DELIVERED_ITEM) << "the item box moves the lesson on";
    // Put back before OK is tapped, so that the way back to the list is that of a player without a
    // lesson.
    GameConfig::tutorial->step = finished;
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer();
}

TEST_F(BarTest, TheListOpensWhenBothTheFadeAndTheLoadHaveEnded) {
    play(playerAtLevel(1));
    // Lets the fade end first and the load last. openBar is not used here, as it would wait for a
    // button that cannot appear while the answer is held.
    link.holdNext("getEventQuest");
    tap("HomeTopBtBar01");
    wait(1500);
    EXPECT_FALSE(sees("ぶどうジュース")) << "no quests yet";
    EXPECT_FALSE(sees("CommonBtGoBack"));
    link.release();
    waitFor("CommonBtGoBack");
    EXPECT_TRUE(sees("ぶどうジュース"));
}

TEST_F(BarTest, AnItemRewardReachesTheItemBox) {
    const std::string account = playerAtLevel(1);
    // The daily quests are drawn by the day: wait for one that pays an item.
    constexpr int ITEM_QUEST = 106;
    constexpr server::Time DAY = 24 * 60 * 60;
    int days = 0;
    const auto paysAnItem = [&](int ahead) {
        // Asks the server's own rules what they would draw for this player on a later day, without
        // moving the clock.
        const auto drawn =
            server::quests::dailies(gameServer.get_master(), accounts.load(account), gameServer.now() + ahead * DAY);
        return std::ranges::count(drawn, ITEM_QUEST, &server::Master::Quest::id) > 0;
    };
    while (days < 60 && !paysAnItem(days)) {
        ++days;
    }
    // Ends the test if none of the 60 days tried pays the item, since the quest could not be found
    // in the list.
    ASSERT_LT(days, 60);
    // The clock moves in milliseconds and DAY is in seconds: 2 days are 172,800 seconds, or
    // 172,800,000 here. It moves before play, so the game starts on the day that was found.
    skip(days * DAY * 1000.0);
    accounts.giveItem(account, accounts.id("しょっぱい岩塩"), 3, 1);
    play(account);
    openBar();
    scrollTo("しょっぱい岩塩");
    tap("しょっぱい岩塩");
    waitFor("BarTopBtReport");
    while (!reportable()) {
        // Normal pieces go first here, and the star piece makes up the rest, which gives the 3 and
        // 1 in the call checked below.
        tap(heldNormal()->get_isEnabled() ? heldNormal() : heldStar());
    }
    tap("BarTopBtReport");
    waitFor("むかしの金貨");
    // A daily quest is reported through questClear, where the event quests above use
    // eventQuestClear; the order of the parameters is the same.
    EXPECT_EQ(link.last("questClear").parameters, Value::list({ITEM_QUEST, 3, 1}));
    waitForCall("getPlayerItemBox");
    settle();
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer();
    EXPECT_EQ(player().items[accounts.id("むかしの金貨")], 2);
}

} // namespace
} // namespace game
