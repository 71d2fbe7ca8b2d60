/*
 * Plays the flight home through the game's own pages while the test's server answers. A test
 * stores an account with its trip, launches the game on it, opens the confirmation by the Return
 * button or the warp tool, and agrees or cancels. The checks set the calls sent over the link
 * beside the tiles shown and the player as stored. The call log runs from launch, so it is cleared
 * just before the tap under test.
 */
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthReturnCompleteItem.h"
#include "game/view/ui/earth/EarthReturnDialog.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::Target;
using testing::ElementsAre;

/// Flying home from the first stage, where the game resumes the trip at launch.
class EarthReturnTest : public support::PlayTest {
protected:
    void startTrip(const std::vector<int>& rucksack, int warps = 0, int node = server::SHIP_NODE) {
        account = accounts.finishedTutorial();
        if (warps > 0) {
            accounts.edit(account, [&](server::Player& stored) { stored.tools[server::TOOL_WARP] = warps; });
        }
        accounts.putOnStage(account, 1, node, rucksack);
        play(account);
        settle();
    }

    /// By the Return button on the ship's node, or by the warp tool from the rucksack's tools anywhere.
    void openConfirmation(bool warp) {
        if (warp) {
            tap("EarthTopBtRuck");
            tap("ShopTopTabBtTool");
            // The tile is found by position, so the warp tool has to be the first one on the tool
            // tab.
            tap(Target(PageManager::earthRucksack->toolContainer->frameButtons[0]));
        } else {
            tap("EarthTopBtReturn");
        }
        waitFor("EarthInfoLabelReturn");
        settle();
    }

    /// The calls since `forgetCalls`, but for the home page's own.
    std::vector<std::string> callsMade() {
        auto names = link.callNames();
        // One name is dropped so that tests can compare the exact order of the rest. The names
        // here carry a prefix, as in `Stage.stageReturn`, while `waitForCall` takes the bare
        // `stageReturn`.
        std::erase(names, "Home.checkHome");
        return names;
    }

    std::string account;
    const int stone = accounts.id("ころころ石");
    const int clay = accounts.id("こねこね粘土");
    const int card = accounts.id("失敗→成功（強）");
};

TEST_F(EarthReturnTest, BringsTheRucksackHomeAndShowsWhatCame) {
    // Three items of two kinds and two cards: 3/30 counts entries, not kinds, and later the two
    // stones get a tile apiece, which makes three tiles.
    startTrip({stone, clay, stone, card, card});
    openConfirmation(false);
    screenshot("return-confirm");
    EXPECT_TRUE(sees("3/30"));
    EXPECT_TRUE(sees("EarthInfoLabelReturn"));

    link.forgetCalls();
    tap("CommonBtOk");
    waitFor("EarthCompleteLabelGetItem");
    waitForCall("stageReturn");
    waitForCall("getPlayerStatus");
    settle();
    screenshot("return-complete");
    EXPECT_TRUE(GameConfig::userData->rucksackDatas.empty());
    EXPECT_TRUE(sees("0")); // no friend was coaxed
    EXPECT_TRUE(sees("2"));

    tap(Target("EarthBtDetail").nth(0));
    waitFor("EarthReturnLabelGetItem");
    screenshot("return-items");
    EXPECT_EQ(PageManager::earthReturnCompleteItem->rucksackItems.size(), 3u);
    tap("CommonBtGoBack");
    tap(Target("EarthBtDetail").nth(1));
    waitFor("EarthReturnLabelGetCard");
    tap("CommonBtGoBack");
    waitFor("EarthCompleteLabelGetCard");

    tap("CommonBtOk");
    waitUntil("the ship to have left", [&] { return GameConfig::gameLogic->nowMode == ModeType::HOME; });
    settle();
    // The first OK sends these three, in this order; the second leaves the page and adds no call
    // but the one that `callsMade` drops.
    EXPECT_THAT(callsMade(), ElementsAre("Stage.stageReturn", "Home.getPlayerItemBox", "Home.getPlayerStatus"));
    EXPECT_FALSE(player().trip);
    expectClientEqualsServer();
}

TEST_F(EarthReturnTest, AWarpSpendsItsToolFirst) {
    // Node 12 is not the ship's node, so this trip has to end without the Return button.
    startTrip({stone}, 1, 12);
    openConfirmation(true);
    link.forgetCalls();
    tap("CommonBtOk");
    waitForCall("getPlayerStatus");
    tap("CommonBtOk");
    waitUntil("the ship to have left", [&] { return GameConfig::gameLogic->nowMode == ModeType::HOME; });
    settle();
    EXPECT_THAT(callsMade(),
                ElementsAre("Stage.useTool", "Stage.stageReturn", "Home.getPlayerItemBox", "Home.getPlayerStatus"));
    EXPECT_EQ(link.last("useTool").parameters, Value::list({server::TOOL_WARP, 1, ""}));
    expectClientEqualsServer();
}

TEST_F(EarthReturnTest, CancelSendsNothingAndStarPiecesGetNoTile) {
    // On the ship's node with a warp tool both ways home are open, so one trip can cancel the
    // first and then take the second.
    startTrip({stone}, 1);
    openConfirmation(true);
    link.forgetCalls();
    tap("CommonBtCancel");
    settle();
    EXPECT_TRUE(callsMade().empty());
    EXPECT_TRUE(player().trip);

    openConfirmation(false);
    // The added row is marked `isStar`, so the page must still show one tile, for the stone that
    // was carried.
    link.editNext("stageReturn", [&](Value& answer) {
        answer.edit("updateItemList").push(Value::record({{"item_id", clay}, {"hold", 2}, {"isStar", 1}}));
    });
    tap("CommonBtOk");
    waitForCall("stageReturn");
    settle();
    EXPECT_EQ(PageManager::earthReturnCompleteItem->rucksackItems.size(), 1u);
    EXPECT_EQ(link.count("useTool"), 0);
}

TEST_F(EarthReturnTest, DuringTheTutorialTheOnlyWayIsHome) {
    startTrip({stone});
    // The account has finished the tutorial, so the step is put back by hand before the
    // confirmation opens.
    GameConfig::tutorial->step = TutorialStep::EARTH_RETURN_SELECT;
    openConfirmation(false);
    EXPECT_FALSE(canTap("CommonBtCancel"));
    EXPECT_FALSE(canTap("ShopTopTabBtCard"));
    EXPECT_TRUE(canTap("CommonBtOk"));
}

} // namespace
} // namespace game
