#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthReturnCompleteItem.h"
#include "game/view/ui/earth/EarthReturnDialog.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::Target;
using testing::ElementsAre;

/// Flying home. The player starts at home and the trip is set up on the server behind the game's back, so the
/// confirmation is opened here the way the Earth page's Return button, or the warp tool, opens it.
class EarthReturnTest : public support::PlayTest {
protected:
    void startTrip(const std::vector<int>& rucksack, int warps = 0) {
        account = accounts.finishedTutorial();
        if (warps > 0) {
            accounts.edit(account, [&](server::Player& stored) { stored.tools[server::TOOL_WARP] = warps; });
        }
        play(account);
        accounts.putOnStage(account, 1, server::SHIP_NODE, rucksack);
        GameConfig::userData->rucksackDatas[stone].push_back(GameConfig::master->getItem(stone));
    }

    void openConfirmation(bool warp) {
        PageManager::earth->set_mainButtonVisible(false);
        PageManager::earthReturnDialog->warp = warp;
        MainView::instance->changeSubPage(PageManager::earthReturnDialog);
        waitForCall("getTrunk");
        settle();
    }

    /// The calls since `forgetCalls`, but for the home page's own.
    std::vector<std::string> callsMade() {
        auto names = link.callNames();
        std::erase(names, "Home.checkHome");
        return names;
    }

    std::string account;
    const int stone = accounts.id("ころころ石");
    const int clay = accounts.id("こねこね粘土");
    const int card = accounts.id("失敗→成功（強）");
};

TEST_F(EarthReturnTest, BringsTheRucksackHomeAndShowsWhatCame) {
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
    EXPECT_THAT(callsMade(), ElementsAre("Stage.stageReturn", "Home.getPlayerItemBox", "Home.getPlayerStatus"));
    EXPECT_FALSE(player().trip);
    expectClientEqualsServer();
}

TEST_F(EarthReturnTest, AWarpSpendsItsToolFirst) {
    startTrip({stone}, 1);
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
    startTrip({stone}, 1);
    openConfirmation(true);
    link.forgetCalls();
    tap("CommonBtCancel");
    settle();
    EXPECT_TRUE(callsMade().empty());
    EXPECT_TRUE(player().trip);

    openConfirmation(false);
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
    GameConfig::tutorial->step = TutorialStep::EARTH_RETURN_SELECT;
    openConfirmation(false);
    EXPECT_FALSE(canTap("CommonBtCancel"));
    EXPECT_FALSE(canTap("ShopTopTabBtCard"));
    EXPECT_TRUE(canTap("CommonBtOk"));
}

} // namespace
} // namespace game
