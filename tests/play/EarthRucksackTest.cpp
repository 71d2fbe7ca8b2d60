/*
 * Plays the rucksack page of a trip: looking at entries, using tools, dumping by choice or by
 * force, and sending entries home. A test shapes the stored player, launches, and works the page
 * by tile position, so the order of the starting rucksack decides what a slot holds. Marks gather
 * in `dumpArray` across the item and card tabs until they are decided on; then the client reloads
 * the rucksack, and its count by identifier is compared with the server's.
 */
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/BaseData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/RucksackButton.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"
#include "game/view/ui/earth/rucksack/EarthRucksackPage.h"
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

/// The rucksack of a trip, played on the first stage, where the game resumes the trip at launch.
class EarthRucksackTest : public support::PlayTest {
protected:
    // `change` is applied before the launch, so tools and limits are in place when the client
    // first checks the rucksack. Edits to the trip itself belong after `putOnStage`, which sets
    // it.
    void startTrip(const std::vector<int>& rucksack, const std::function<void(server::Player&)>& change = nullptr) {
        account = accounts.finishedTutorial();
        if (change) {
            accounts.edit(account, change);
        }
        accounts.putOnStage(account, 1, server::SHIP_NODE, rucksack);
        play(account);
        settle();
    }

    void openRucksack() {
        tap("EarthTopBtRuck");
        waitFor("ShopTopTabBtItem");
        settle();
    }

    /// The tile in slot `slot` of the page shown, tapped by its frame.
    void tapSlot(int slot) {
        // The grid keeps two sets of frames on two layers, and the tap has to go to the visible
        // one. `at` throws for a slot outside the set.
        const auto& grid = visibleGrid();
        tap(Target(grid.frameButtonLayer->get_visible() ? grid.frameButtons.at(slot) : grid.frameButtons2.at(slot)));
    }

    const EarthRucksackContainer& visibleGrid() {
        const EarthRucksack& page = *PageManager::earthRucksack;
        // With the cards hidden this gives the item grid, even on the tool tab, so tool tiles are
        // tapped through `toolContainer` instead.
        return page.cardContainer->get_visible() ? *page.cardContainer : *page.itemContainer;
    }

    /// The rucksack as the client counts it, by identifier.
    static std::map<int, int> clientRucksack() {
        std::map<int, int> counts;
        for (const auto& [id, entries] : GameConfig::userData->rucksackDatas) {
            // An identifier with an empty list would stay here as a count of 0 and differ from the
            // server's map, which has no such key. The client must therefore drop emptied
            // identifiers.
            counts[id] = static_cast<int>(entries.size());
        }
        return counts;
    }

    std::map<int, int> serverRucksack() {
        std::map<int, int> counts;
        // The local copy keeps the pointers below valid. Items and cards go into one map because
        // the client's map holds both. The player must be on a trip, since `trip` is followed
        // without a check.
        const server::Player stored = player();
        for (const auto* slots : {&stored.trip->items, &stored.trip->cards}) {
            for (const int id : *slots) {
                ++counts[id];
            }
        }
        return counts;
    }

    void useDeliveryFromItemBox() {
        // A test may open the item box more than once, so the wait is for one call more than
        // before; a plain wait would be met by the earlier load.
        const int loads = link.count("getPlayerItemBox");
        tap("BasicBtItemBox");
        waitForCall("getPlayerItemBox", loads + 1);
        tap("ShopTopTabBtTool");
        tap("しろうさ宅配");
        tap("LaboTopListBtUse");
        waitFor(containing("（3個まで）"));
        settle();
    }

    std::string account;
    const int stone = accounts.id("ころころ石");
    const int clay = accounts.id("こねこね粘土");
    const int card = accounts.id("失敗→成功（強）");
};

TEST_F(EarthRucksackTest, ShowsTheRucksackAndDetailsOfAnEntry) {
    // The card is left out of 3/30, which counts items. Thirty slots at ten a page give the three
    // pages of 1/3, and slot 1 is the clay. On the card tab, 1/10 is one card against ten allowed.
    startTrip({stone, clay, stone, card});
    openRucksack();
    screenshot("rucksack-items");
    EXPECT_TRUE(sees("3/30"));
    EXPECT_TRUE(sees("1/3"));
    EXPECT_EQ(clientRucksack(), serverRucksack());

    tapSlot(1);
    waitFor("こねこね粘土");
    screenshot("rucksack-detail");
    tap("CommonBtOk");
    waitUntilGone("こねこね粘土");

    tap("ShopTopTabBtCard");
    waitFor("1/10");
    screenshot("rucksack-cards");
    tap("CommonBtClose");
    waitUntilGone("1/10");
}

TEST_F(EarthRucksackTest, TheToolTabOffersWhatWorksOnEarth) {
    startTrip({stone}, [](server::Player& stored) {
        for (const int tool : {server::TOOL_TAKUHAI, server::TOOL_WARP, 40001, 40002, 40006}) {
            stored.tools[tool] = 1;
        }
    });
    openRucksack();
    tap("ShopTopTabBtTool");
    waitFor("リュックではツールをタップすることで即座に使用できます");
    screenshot("rucksack-tools");
    EXPECT_FALSE(canTap("EarthBtDump"));
    // The once-a-day drink is counted into the other, and the rucksack expansions are no use here.
    std::vector<int> shown;
    // The order matters as well: the frames tapped below are found by their index in this list, 0
    // for 40001 and 1 for 40003.
    for (const auto& tool : PageManager::earthRucksack->toolContainer->data) {
        shown.push_back(tool->id);
    }
    EXPECT_EQ(shown, (std::vector<int>{40001, 40003, server::TOOL_WARP, server::TOOL_TAKUHAI}));
    // At full stamina the drink is dimmed.
    const auto& drink = *PageManager::earthRucksack->toolContainer->pages[0]->rucksackItems[1];
    EXPECT_TRUE(drink.numLayer->get_visible());

    const int uses = link.count("useTool");
    tap(Target(PageManager::earthRucksack->toolContainer->frameButtons[1]));
    EXPECT_EQ(link.count("useTool"), uses) << "a drink at full stamina does nothing";
    tap(Target(PageManager::earthRucksack->toolContainer->frameButtons[0]));
    waitForCall("getTrunk", 3);
    settle();
    EXPECT_EQ(link.last("useTool").parameters.items().at(0), 40001);
    EXPECT_EQ(player().barrierCharges, GameConfig::userData->status->barrierNum);
    expectClientEqualsServer();

    tap("CommonBtClose");
    openRucksack();
    EXPECT_TRUE(PageManager::earthRucksack->toolContainer->get_visible()) << "it reopens on the tab shown last";
}

TEST_F(EarthRucksackTest, DumpsItemsAndCardsChosenAcrossBothTabs) {
    startTrip({stone, clay, stone, card});
    openRucksack();
    tap("EarthBtDump");
    waitFor(containing("（10個まで）"));
    // Slot 2 is marked, slot 0 is marked and unmarked, then slot 1 is marked, which leaves a stone
    // and the clay, in that order.
    tapSlot(2);
    tapSlot(0);
    tapSlot(0); // a second tap takes the stone back out
    tapSlot(1);
    tap("ShopTopTabBtCard");
    tapSlot(0);
    tapSlot(5); // an empty slot is refused
    screenshot("rucksack-dump-selection");
    tap("EarthBtDecide");
    waitFor("このアイテムを削除してもよろしいですか？");
    screenshot("rucksack-dump-confirm");

    // With the log cleared, the wait below is for the reload after the removal and not for an
    // earlier load.
    link.forgetCalls();
    tap("CommonBtOk");
    waitForCall("getTrunk");
    settle();
    // Items and cards travel as two strings of identifiers, the items in the order of marking.
    EXPECT_EQ(link.last("removeTrunk").parameters,
              Value::list(
                  {"[" + std::to_string(stone) + "," + std::to_string(clay) + "]", "[" + std::to_string(card) + "]"}));
    EXPECT_EQ(serverRucksack(), (std::map<int, int>{{stone, 1}}));
    EXPECT_EQ(clientRucksack(), serverRucksack());
    EXPECT_TRUE(canTap("EarthBtDump"));
    EXPECT_FALSE(sees(containing("（10個まで）")));

    // Quitting on the stage resumes there, with the rucksack as the server keeps it.
    relaunch();
    settle();
    EXPECT_EQ(GameConfig::gameLogic->nowMode, ModeType::EARTH);
    EXPECT_EQ(clientRucksack(), serverRucksack());
    EXPECT_EQ(PageManager::earth->ruckBt->setNumText, "1/30");
}

TEST_F(EarthRucksackTest, CancellingTheConfirmationKeepsTheMarks) {
    startTrip({stone, clay});
    openRucksack();
    tap("EarthBtDump");
    // The clay in slot 1 is marked before the stone in slot 0, so `dumpArray`, kept in the order
    // of marking, starts with the clay.
    tapSlot(1);
    tapSlot(0);
    tap("EarthBtDecide");
    waitFor("このアイテムを削除してもよろしいですか？");
    tap("CommonBtCancel");
    waitUntilGone("このアイテムを削除してもよろしいですか？");
    const EarthRucksack& page = *PageManager::earthRucksack;
    ASSERT_EQ(page.dumpArray.size(), 2u);
    EXPECT_EQ(page.dumpArray[0]->data->id, clay);
    // The tiles are back on their page, where the frames can be tapped again.
    EXPECT_EQ(page.dumpArray[0]->iconLayer->get_parent(), page.itemContainer->pages[0]->iconLayer.get());
    // This Cancel ends the dump mode itself, so here the marks are dropped.
    tap("CommonBtCancel");
    EXPECT_TRUE(page.dumpArray.empty());
    EXPECT_EQ(link.count("removeTrunk"), 0);
}

TEST_F(EarthRucksackTest, TheTenthMarkIsTheLast) {
    // At ten a page 125 slots would need thirteen pages, but the grid stops at twelve. The stones
    // fill the first page and two slots of the second, where the eleventh mark is tried.
    startTrip(std::vector<int>(12, stone), [](server::Player& stored) { stored.itemSlots = 125; });
    openRucksack();
    // No more pages are offered than the grid has.
    EXPECT_TRUE(sees("12/125"));
    EXPECT_TRUE(sees("1/12"));
    tap("EarthBtDump");
    for (int slot = 0; slot < 10; ++slot) {
        tapSlot(slot);
    }
    tap("EarthRouteRight");
    const int cancels = timesPlayed("SE_CANCEL");
    tapSlot(0);
    EXPECT_EQ(timesPlayed("SE_CANCEL"), cancels + 1);
    EXPECT_EQ(PageManager::earthRucksack->dumpCount, 10);

    // Taking out the third renumbers those marked after it.
    tap("EarthRouteLeft");
    // The tile of slot 2 was at index 2. With it gone, the tile of slot 3 moves down from index 3
    // to index 2.
    tapSlot(2);
    const auto& marked = PageManager::earthRucksack->dumpArray;
    ASSERT_EQ(marked.size(), 9u);
    EXPECT_EQ(marked[2], PageManager::earthRucksack->itemContainer->pages[0]->rucksackItems[3]);
    screenshot("rucksack-dump-nine");
}

TEST_F(EarthRucksackTest, AnOverfullRucksackForcesADumpCardsFirst) {
    std::vector<int> rucksack(11, card);
    rucksack.insert(rucksack.end(), {stone, stone, clay});
    // The rucksack that the stage is entered with is already too full: the page comes up by itself.
    startTrip(rucksack, [](server::Player& stored) { stored.itemSlots = 2; });
    waitFor(containing("カード所持数がオーバーしています！"));
    screenshot("rucksack-forced-dump");
    EXPECT_TRUE(sees("11/10"));
    EXPECT_TRUE(sees("1/2"));
    EXPECT_FALSE(canTap("CommonBtClose"));
    EXPECT_FALSE(canTap("CommonBtCancel"));
    EXPECT_FALSE(canTap("ShopTopTabBtItem"));

    // One card less gives 10/10, which is allowed, so the page goes on to the items. There slot 2
    // is the clay, behind two stones, and dumping it leaves 2/2.
    tapSlot(0);
    tap("EarthBtDecide");
    tap("CommonBtOk");
    waitFor(containing("アイテム所持数がオーバーしています！"));
    EXPECT_TRUE(PageManager::earthRucksack->itemContainer->get_visible());
    tapSlot(2);
    tap("EarthBtDecide");
    tap("CommonBtOk");
    waitForCall("getTrunk", 3);
    settle();
    EXPECT_TRUE(canTap("CommonBtClose"));
    EXPECT_EQ(PageManager::earth->ruckBt->setNumText, "2/2") << "the rucksack button counts the items";
    EXPECT_EQ(clientRucksack(), serverRucksack());
    tap("CommonBtClose");
}

TEST_F(EarthRucksackTest, DeliveryFromTheItemBoxSendsMarkedEntriesHome) {
    // Two items in two slots are within the limit at launch, so no dump is forced then. The two
    // stones added on the server afterwards make four.
    startTrip({stone, clay, card}, [](server::Player& stored) {
        stored.tools[server::TOOL_TAKUHAI] = 2;
        stored.itemSlots = 2;
    });
    // Finds that the rucksack has not been reloaded since.
    accounts.edit(account,
                  [&](server::Player& stored) { stored.trip->items.insert(stored.trip->items.end(), 2, stone); });
    // The delivery tool used in the item box on a stage: over the limit or not, it is a delivery.
    useDeliveryFromItemBox();
    EXPECT_FALSE(sees(containing("オーバー")));
    tap("CommonBtCancel");
    waitFor("しろうさ宅配");
    EXPECT_EQ(MainView::instance->nowSubPage, PageManager::itemList) << "the delivery goes back where it began";
    EXPECT_EQ(link.count("useTool"), 0);
    tap("CommonBtGoBack");
    settle();

    useDeliveryFromItemBox();
    tapSlot(1);
    tap("ShopTopTabBtCard");
    tapSlot(0);
    tap("EarthBtDecide");
    waitFor(containing("duzaに送ります。"));
    screenshot("rucksack-delivery-confirm");
    tap("CommonBtOk");
    // The reload after it finds the rucksack still too full, and forces the dump.
    waitFor(containing("アイテム所持数がオーバーしています！"));
    // Item and card go in one list here, where `removeTrunk` takes two. Three stones remain, one
    // above the limit, and one of the two tools is spent.
    EXPECT_EQ(link.last("useTool").parameters,
              Value::list({server::TOOL_TAKUHAI, 1, "[" + std::to_string(clay) + "," + std::to_string(card) + "]"}));
    EXPECT_EQ(GameConfig::userData->itemMap.get(server::TOOL_TAKUHAI)->num[0], 1);
    EXPECT_EQ(serverRucksack(), (std::map<int, int>{{stone, 3}}));
    EXPECT_EQ(clientRucksack(), serverRucksack());
}

TEST_F(EarthRucksackTest, DuringTheTutorialNothingCanBeThrownAway) {
    startTrip(std::vector<int>(2, stone), [](server::Player& stored) { stored.itemSlots = 2; });
    // The third stone is stored after the launch; with it there before, the page would come up by
    // itself before the tutorial step is set.
    accounts.edit(account, [&](server::Player& stored) { stored.trip->items.push_back(stone); });
    GameConfig::tutorial->step = TutorialStep::EARTH_RUCKSACK_SELECT;
    openRucksack();
    // The tutorial speaks over the rucksack at this step; only the rucksack's locks matter here.
    GameConfig::tutorial->messageFrame->off();
    EXPECT_FALSE(sees(containing("オーバー")));
    EXPECT_TRUE(sees("EarthBtDump"));
    EXPECT_FALSE(canTap("EarthBtDump"));
    EXPECT_FALSE(canTap("ShopTopTabBtCard"));
    EXPECT_FALSE(canTap("ShopTopTabBtTool"));
    EXPECT_TRUE(canTap("CommonBtClose"));
}

} // namespace
} // namespace game
