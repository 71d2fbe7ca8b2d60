/*
 * Plays the window that opens when a map node is tapped: the items found there, the players
 * standing there, and what can be asked of them. startTrip() prepares the stored account and
 * starts the game on the first stage; the helpers then walk from node to player list to player
 * detail as a finger would. The tests compare three sides: the parameters of the calls sent, the
 * player stored by the server, and what the game holds and shows. Positions of other players are
 * read from the latest synchronisation, so the helpers need a started trip.
 */
#include "game/view/ui/earth/EarthGridInfo.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/BaseData.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/SyncData.h"
#include "game/model/datas/UserData.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/RucksackButton.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoListItem.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoPage.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/base/Text.h"
#include "support/Driver.h"
#include "support/Field.h"

namespace game {
namespace {

using support::containing;
using support::Target;

/// The information on a node and on the players met there, played on the first stage by tapping the map.
class EarthGridInfoTest : public support::PlayTest {
protected:
    // Changes to the stored player are made before play() starts, so the game loads them with the
    // account. The trip begins at the ship with an empty rucksack, which later item checks count
    // on.
    void startTrip(const std::function<void(server::Player&)>& change = nullptr) {
        account = accounts.finishedTutorial();
        if (change) {
            accounts.edit(account, change);
        }
        accounts.putOnStage(account, 1, server::SHIP_NODE, {});
        play(account);
        settle();
    }

    // Takes the first player found under that name and returns a copy; changes made on the server
    // afterwards do not show in it.
    server::Player computer(const std::string& name) { return gameServer.get_storage().named(name, 0, 1).at(0); }

    /// Where the latest synchronisation has placed that player.
    static int nodeOf(const server::Player& other) {
        for (const auto& placed : GameConfig::gameLogic->syncData->friend_nodes) {
            if (placed && placed->id == other.id) {
                return placed->node;
            }
        }
        ADD_FAILURE() << other.name << " is not on the field";
        // The failure is recorded but does not stop the test; 0 stands for no node.
        return 0;
    }

    /// A node of the first stage where items are found and where no other player stands.
    int emptyItemNode() const {
        // Takes the first node with items on which none of the placed players stands, so a test
        // gets a node with an empty player list.
        for (const auto& [node, items] : gameServer.get_master().stages.at(1).items) {
            const auto& placed = GameConfig::gameLogic->syncData->friend_nodes;
            if (std::ranges::none_of(placed,
                                     [&, node = node](const auto& other) { return other && other->node == node; })) {
                return node;
            }
        }
        // 0 means that every such node is occupied; the caller has to check for it.
        return 0;
    }

    void tapNode(int id) {
        DisplayObject* area = support::nodeArea(id);
        // In a helper this leaves the helper alone, and the test that called it goes on with the
        // failure recorded.
        ASSERT_NE(area, nullptr) << "node " << id;
        tap(Target(area));
        // The page is filled from the server's answer, so nothing on it can be checked before this
        // call.
        waitForCall("getNodeDetail");
        settle();
    }

    /// What the Earth page does for a tapped node, for a step at which the tutorial would take the tap itself.
    void openNode(int nodeId) {
        // A bare node that carries just its id, not the one on the map.
        const auto node = make<Node>();
        node->id = nodeId;
        PageManager::earthGridInfo->loadData(node, {});
        MainView::instance->changeSubPage(PageManager::earthGridInfo);
        waitForCall("getNodeDetail");
        settle();
    }

    void openPlayer(const server::Player& other) {
        tapNode(nodeOf(other));
        tap("EarthBtPlayer");
        // Every row has the same button, so the right one is found by the name next to it. Rows
        // show at most 5 characters of a name followed by a bracket: ダイズ is looked for as "ダイズ（".
        tap(Target("EarthBtDetail").beside(text::cut(other.name, 5) + "（"));
        waitFor("ShopTopTabBtItem");
    }

    void tapFriendTile(int slot) {
        const EarthRucksackContainer& grid = *PageManager::earthFriendInfoDetail->itemContainer;
        // The grid has two sets of buttons; the tile is taken from the first set if its layer is
        // visible, otherwise from the second. Slots count from 0.
        tap(Target(grid.frameButtonLayer->get_visible() ? grid.frameButtons.at(slot) : grid.frameButtons2.at(slot)));
    }

    std::string account;
};

TEST_F(EarthGridInfoTest, ListsWhatTheNodeYieldsAndWhoStandsThere) {
    startTrip();
    const int node = emptyItemNode();
    ASSERT_NE(node, 0);
    tapNode(node);
    // The second parameter carries the ids of the players on the node, so it is empty here.
    EXPECT_EQ(link.last("getNodeDetail").parameters, Value::list({node, ""}));
    waitFor("このマスで入手できるアイテム");
    screenshot("node-items");
    tap("CommonBtClose");
    waitUntilGone("このマスで入手できるアイテム");
    EXPECT_TRUE(canTap("EarthTopBtMove")) << "the column is back";

    const server::Player daizu = computer("ダイズ");
    tapNode(nodeOf(daizu));
    // A substring, since other players may stand on the same node and be listed too.
    EXPECT_THAT(link.last("getNodeDetail").parameters[1].toText(), testing::HasSubstr(std::to_string(daizu.id)));
    tap("EarthBtPlayer");
    waitFor("ダイズ（");
    screenshot("node-players");
    tap(Target("EarthBtDetail").beside("ダイズ（"));
    waitFor(containing("/" + std::to_string(daizu.itemSlots)));
    screenshot("node-player-detail");
    tap("CommonBtGoBack");
    waitFor("EarthBtDetail");
    tap("EarthBtGrid");
    tap("CommonBtClose");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtMove"));
}

TEST_F(EarthGridInfoTest, CoaxingAFriendBringsThePresentIntoTheRucksack) {
    startTrip();
    const server::Player daizu = computer("ダイズ");
    // Only a friend can be coaxed, so the rest of the test depends on this.
    ASSERT_TRUE(player().friends.contains(daizu.id));
    openPlayer(daizu);
    tap("EarthBtCoax");
    waitFor("どれをおねだりする？");
    screenshot("node-coax-choose");
    tapFriendTile(0);
    waitFor("おねだりしちゃう？");
    screenshot("node-coax-confirm");
    // The friend's first item belongs to tile 0, tapped above, so this is the present to expect.
    const int wanted = daizu.trip->items.at(0);
    tap("EarthBtCoax");
    waitFor("ダイズさんからいただきました！");
    EXPECT_EQ(link.last("presentRequest").parameters, Value::list({daizu.id, wanted, nullptr}));
    // Waits for the second getTrunk call, so that the game has read the rucksack again with the
    // present in it.
    waitForCall("getTrunk", 2);
    settle();
    screenshot("node-coax-received");
    tap("CommonBtOk");
    // The present must have arrived in three places: the server's trip, the game's own data and
    // the number on the rucksack button.
    EXPECT_EQ(player().trip->items, std::vector<int>{wanted});
    EXPECT_EQ(GameConfig::userData->rucksackDatas[wanted].size(), 1u);
    EXPECT_EQ(PageManager::earth->ruckBt->setNumText, "1/30");

    // Once given, the friend cannot be coaxed again on this trip.
    tap("CommonBtGoBack");
    tap(Target("EarthBtDetail").beside("ダイズ（"));
    // The button has to be there before the check, or its mere absence would pass as "cannot be
    // tapped".
    waitFor("EarthBtCoax");
    EXPECT_FALSE(canTap("EarthBtCoax"));
}

TEST_F(EarthGridInfoTest, ARefusedCoaxIsToldAndCanBeTriedAgain) {
    startTrip();
    openPlayer(computer("ダイズ"));
    tap("EarthBtCoax");
    tapFriendTile(0);
    // Set up before the tap, since it applies to the next such call.
    link.refuseNext("presentRequest", "フレンドはもう持っていません。");
    tap("EarthBtCoax");
    waitUntil("the alert", [&] { return alertText().find("フレンドはもう持っていません。") != std::string::npos; });
    EXPECT_FALSE(sees("EarthBtCoax"));
    // The refusal moved nothing: the rucksack is as empty as at the start.
    EXPECT_TRUE(player().trip->items.empty());
}

TEST_F(EarthGridInfoTest, AStrangerCanBeAskedForFriendship) {
    const auto chickId = [&] { return computer("ひよこ").id; };
    // Removes the friendship from the stored account, so the player is met as a stranger. The id
    // is looked up when the edit runs.
    startTrip([&](server::Player& stored) { stored.friends.erase(chickId()); });
    const server::Player chick = computer("ひよこ");
    openPlayer(chick);
    EXPECT_FALSE(sees("EarthBtCoax"));
    tap("EarthBtFriend");
    waitFor("フレンド申請を送りました");
    screenshot("node-friend-request");
    // A computer player agrees at once.
    EXPECT_TRUE(player().friends.contains(chick.id));
    tap("CommonBtOk");
    waitUntilGone("フレンド申請を送りました");
    // Once they are friends there is nothing left to ask, so the button is locked.
    EXPECT_FALSE(canTap("EarthBtFriend"));
}

TEST_F(EarthGridInfoTest, EarlyInTheTutorialOnlyItsItemIsShownPlainly) {
    startTrip();
    // Sets the step directly in the running game, as the account itself has finished the tutorial.
    GameConfig::tutorial->step = TutorialStep::EARTH_GRID_SELECT;
    openNode(gameServer.get_master().stages.at(1).items.begin()->first);
    const auto& rows = PageManager::earthGridInfo->gridPage->scrollPanel->plates;
    // With no rows the loop below would check nothing and pass.
    ASSERT_FALSE(rows.empty());
    for (const auto& plate : rows) {
        const auto& row = *plate.as<EarthGridInfoListItem>();
        // The flag marks the rows that are held back: it is set on every item except the one the
        // tutorial searches for.
        EXPECT_EQ(row.isTutorial, row.data->name != Tutorial::SEARCH_ITEM_NAME) << row.data->name;
    }
    // The way to the player list is locked at this step as well.
    EXPECT_FALSE(canTap("EarthBtPlayer"));
}

} // namespace
} // namespace game
