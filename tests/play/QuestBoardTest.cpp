/*
 * Opens the quest board from the basic bar and checks what its rows show, using an account that
 * holds three juices. The first test compares the rows with the items and proves that a row cannot
 * be opened; the second alters the server's answer and expects the board to follow it.
 */
#include "game/component/button/SimpleButton.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "support/Driver.h"

namespace game {
namespace {

using QuestBoardTest = support::PlayTest;

TEST_F(QuestBoardTest, TheBoardListsTheBarsQuestsAndOnlyShowsThem) {
    const std::string account = accounts.finishedTutorial();
    accounts.edit(account, [](server::Player& player) { player.areaLevel = 5; });
    accounts.giveItem(account, accounts.id("ぶどうジュース"), 3);
    play(account);
    tap(PageManager::basic->forumBt);
    waitFor("ForumTopLabelTitle");
    settle();
    screenshot("board");
    EXPECT_EQ(link.count("getQuestList"), 1);

    // Drops the calls made while the board opened, so that the empty list below speaks for the tap
    // on the row alone.
    link.forgetCalls();
    scrollTo("ぶどうジュース");
    EXPECT_TRUE(sees(support::Target("BarTopLabelPossible").beside("ぶどうジュース")));
    // At home the rucksack is empty, so each row counts none there.
    EXPECT_TRUE(sees(support::Target("0").beside("ぶどうジュース")));
    EXPECT_FALSE(canTap("ぶどうジュース"));
    const auto row = areaOf("ぶどうジュース");
    // The row is no tap target, so the touch goes to the middle of its area by coordinates.
    tapAt({row.x + row.width / 2, row.y + row.height / 2});
    settle();
    EXPECT_TRUE(link.calls().empty()) << "a row opens nothing";
    EXPECT_TRUE(sees("ForumTopLabelTitle"));

    tap("CommonBtGoBack");
    waitForCall("checkHome");
    settle();
    EXPECT_FALSE(sees("ForumTopLabelTitle"));
}

TEST_F(QuestBoardTest, TheBoardTakesTheServersWordOnWhatCanBeDelivered) {
    const std::string account = accounts.finishedTutorial();
    accounts.giveItem(account, accounts.id("ぶどうジュース"), 3);
    play(account);
    // The server is believed against the item box both ways.
    link.editNext("getEventQuest", [](Value& answer) {
        // Entry 0 is turned off although juice is held, and entry 1 is turned on. One label must
        // remain, beside the bread. The edit is set up before the tap because it applies to the
        // next answer.
        Value& quests = answer.edit("eventQuest");
        quests.edit(0).set("isDelivery", false);
        quests.edit(1).set("isDelivery", true);
    });
    tap(PageManager::basic->forumBt);
    waitFor("ForumTopLabelTitle");
    settle();
    EXPECT_EQ(countOf("BarTopLabelPossible"), 1);
    EXPECT_TRUE(sees(support::Target("BarTopLabelPossible").beside("焼きたてパン")));
}

} // namespace
} // namespace game
