#include "game/view/ui/earth/EarthGridInfo.h"
#include "game/model/datas/BaseData.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/UserData.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoListItem.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoPage.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

/// The information on a node and on the players met there. The player starts at home and the trip is set up on the
/// server behind the game's back, so the page is opened here the way the Earth page opens it for a tapped node, with
/// the players that a synchronisation would have placed there.
class EarthGridInfoTest : public support::PlayTest {
protected:
    void startTrip() {
        account = accounts.finishedTutorial();
        play(account);
        accounts.putOnStage(account, 1, server::SHIP_NODE, {});
    }

    server::Player computer(const std::string& name) { return gameServer.get_storage().named(name, 0, 1).at(0); }

    Ref<FriendInformation> met(const server::Player& other) {
        const auto information = make<FriendInformation>();
        information->id = other.id;
        information->name = other.name;
        information->isFriend = player().friends.contains(other.id);
        return information;
    }

    void openNode(int nodeId, const std::vector<Ref<FriendInformation>>& players) {
        const auto node = make<Node>();
        node->id = nodeId;
        PageManager::earthGridInfo->loadData(node, players);
        MainView::instance->changeSubPage(PageManager::earthGridInfo);
        waitForCall("getNodeDetail");
        settle();
    }

    /// A node of the first stage where items are found.
    int itemNode() const { return gameServer.get_master().stages.at(1).items.begin()->first; }

    void tapFriendTile(int slot) {
        const EarthRucksackContainer& grid = *PageManager::earthFriendInfoDetail->itemContainer;
        tap(Target(grid.frameButtonLayer->get_visible() ? grid.frameButtons.at(slot) : grid.frameButtons2.at(slot)));
    }

    std::string account;
};

TEST_F(EarthGridInfoTest, ListsWhatTheNodeYieldsAndWhoStandsThere) {
    startTrip();
    const server::Player daizu = computer("ダイズ");
    openNode(itemNode(), {met(daizu)});
    EXPECT_EQ(link.last("getNodeDetail").parameters, Value::list({itemNode(), "[" + std::to_string(daizu.id) + "]"}));
    waitFor("このマスで入手できるアイテム");
    screenshot("node-items");

    tap("EarthBtPlayer");
    waitFor("ダイズ（");
    screenshot("node-players");
    tap("EarthBtDetail");
    waitFor(containing("/" + std::to_string(daizu.itemSlots)));
    screenshot("node-player-detail");
    tap("CommonBtGoBack");
    waitFor("EarthBtDetail");

    tap("EarthBtGrid");
    tap("CommonBtClose");
    waitUntilGone("このマスで入手できるアイテム");

    // A node without players sends the empty text, and shows nothing of the node before.
    link.forgetCalls();
    openNode(server::SHIP_NODE, {});
    EXPECT_EQ(link.last("getNodeDetail").parameters, Value::list({server::SHIP_NODE, ""}));
    EXPECT_FALSE(sees("このマスで入手できるアイテム"));
}

TEST_F(EarthGridInfoTest, CoaxingAFriendBringsThePresentIntoTheRucksack) {
    startTrip();
    const server::Player daizu = computer("ダイズ");
    ASSERT_TRUE(player().friends.contains(daizu.id));
    openNode(itemNode(), {met(daizu)});
    tap("EarthBtPlayer");
    tap("EarthBtDetail");
    tap("EarthBtCoax");
    waitFor("どれをおねだりする？");
    screenshot("node-coax-choose");
    tapFriendTile(0);
    waitFor("おねだりしちゃう？");
    screenshot("node-coax-confirm");
    const int wanted = daizu.trip->items.at(0);
    tap("EarthBtCoax");
    waitFor("ダイズさんからいただきました！");
    EXPECT_EQ(link.last("presentRequest").parameters, Value::list({daizu.id, wanted, nullptr}));
    waitForCall("getTrunk");
    settle();
    screenshot("node-coax-received");
    tap("CommonBtOk");
    EXPECT_EQ(player().trip->items, std::vector<int>{wanted});
    EXPECT_EQ(GameConfig::userData->rucksackDatas[wanted].size(), 1u);

    // Once given, the friend cannot be coaxed again on this trip.
    tap("CommonBtGoBack");
    tap("EarthBtDetail");
    waitFor("EarthBtCoax");
    EXPECT_FALSE(canTap("EarthBtCoax"));
}

TEST_F(EarthGridInfoTest, ARefusedCoaxIsToldAndCanBeTriedAgain) {
    startTrip();
    openNode(itemNode(), {met(computer("ダイズ"))});
    tap("EarthBtPlayer");
    tap("EarthBtDetail");
    tap("EarthBtCoax");
    tapFriendTile(0);
    link.refuseNext("presentRequest", "フレンドはもう持っていません。");
    tap("EarthBtCoax");
    waitUntil("the alert", [&] { return alertText().find("フレンドはもう持っていません。") != std::string::npos; });
    EXPECT_FALSE(sees("EarthBtCoax"));
    EXPECT_TRUE(player().trip->items.empty());
}

TEST_F(EarthGridInfoTest, AStrangerCanBeAskedForFriendship) {
    startTrip();
    const server::Player chick = computer("ひよこ");
    accounts.edit(account, [&](server::Player& stored) { stored.friends.erase(chick.id); });
    openNode(itemNode(), {met(chick)});
    tap("EarthBtPlayer");
    tap("EarthBtDetail");
    EXPECT_FALSE(sees("EarthBtCoax"));
    tap("EarthBtFriend");
    waitFor("フレンド申請を送りました");
    screenshot("node-friend-request");
    // A computer player agrees at once.
    EXPECT_TRUE(player().friends.contains(chick.id));
    tap("CommonBtOk");
    waitUntilGone("フレンド申請を送りました");
    EXPECT_FALSE(canTap("EarthBtFriend"));
}

TEST_F(EarthGridInfoTest, EarlyInTheTutorialOnlyItsItemIsShownPlainly) {
    startTrip();
    GameConfig::tutorial->step = TutorialStep::EARTH_GRID_SELECT;
    openNode(itemNode(), {});
    const auto& rows = PageManager::earthGridInfo->gridPage->scrollPanel->plates;
    ASSERT_FALSE(rows.empty());
    for (const auto& plate : rows) {
        const auto& row = *plate.as<EarthGridInfoListItem>();
        EXPECT_EQ(row.isTutorial, row.data->name != Tutorial::SEARCH_ITEM_NAME) << row.data->name;
    }
    EXPECT_FALSE(canTap("EarthBtPlayer"));
}

} // namespace
} // namespace game
