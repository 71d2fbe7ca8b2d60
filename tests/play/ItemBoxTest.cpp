/*
 * Plays the item box: its three tabs, the detail of an item, selling and using. SetUp gives the
 * account one item in both grades and one in the star grade only, and most tests build on these
 * counts. A test may add to the account before play; afterwards it acts through taps and compares
 * the screen, the client's item map and the recorded calls. The list, the detail and the sell
 * plate are pages kept by PageManager, so their state can be read directly and outlasts the
 * closing of the box.
 */
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextBox.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/item/ItemDetail.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/item/ItemListItem.h"
#include "game/view/ui/item/SellPlate.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

class ItemBoxTest : public support::PlayTest {
protected:
    void SetUp() override {
        account = accounts.finishedTutorial();
        stone = accounts.id("ころころ石");
        ore = accounts.id("くろがね鉱");
        // The first number counts normal pieces and the second star pieces: three normal and two
        // star stones, but a single star ore. The ore can therefore vanish with one sale, while
        // selling all normal stones leaves the star ones.
        accounts.giveItem(account, stone, 3, 2);
        accounts.giveItem(account, ore, 0, 1);
    }

    void openBox(std::string_view tab) {
        // The number of loads so far is read before the tap, so the wait is for the load of this
        // opening; an earlier one would otherwise satisfy it at once.
        const int loads = link.count("getPlayerItemBox");
        tap("BasicBtItemBox");
        waitForCall("getPlayerItemBox", loads + 1);
        tap(std::string(tab));
    }

    // An item without a record counts as 0, so a test can ask about something sold out without
    // checking for null itself.
    static int held(int id, int grade = BaseData::NORMAL) {
        const auto record = GameConfig::userData->itemMap.get(id);
        return record ? record->num[grade] : 0;
    }

    static SellPlate& sellPlate() { return *PageManager::itemDetail->sellPlate; }

    std::string account;
    int stone = 0;
    int ore = 0;
};

TEST_F(ItemBoxTest, ListsEachGradeApartAndBothDrinksAsOne) {
    // The two drinks share one row that shows their sum, 1 + 2 = 3, under the first drink's name.
    // A tool with a count of 0 gets no row.
    accounts.edit(account, [](server::Player& player) {
        player.tools[GameConfig::TOOL_KAIHUKUA] = 1;
        player.tools[GameConfig::TOOL_KAIHUKUB] = 2;
        player.tools[GameConfig::TOOL_WARP] = 0;
    });
    play(account);
    openBox("ShopTopTabBtItem");
    screenshot("item-box-items");
    EXPECT_EQ(countOf("ころころ石"), 2);
    EXPECT_EQ(countOf("くろがね鉱"), 1);
    // The normal row comes first; the star mark stands on the star rows only.
    EXPECT_LT(areaOf(Target("ころころ石").nth(0)).y, areaOf(Target("ころころ石").nth(1)).y);
    // One mark for the star row of the stone and one for the ore, which has no normal row.
    EXPECT_EQ(countOf("BarTopStarIcon"), 2);

    tap("ShopTopTabBtTool");
    waitFor("ゲンキ回復薬");
    EXPECT_FALSE(sees("お得な回復薬"));
    EXPECT_FALSE(sees("ワープ"));
    EXPECT_TRUE(sees(Target("3").beside("ゲンキ回復薬")));

    tap("ShopTopTabBtRecipe");
    waitFor("うっとりオイル");
    screenshot("item-box-recipes");
    // Without this, an empty list would skip the loop and the test would pass with nothing
    // checked.
    ASSERT_FALSE(PageManager::itemList->recipePlates.empty());
    for (const auto& row : PageManager::itemList->recipePlates) {
        EXPECT_FALSE(row->itemNumText->get_visible()) << row->data->name;
    }
}

TEST_F(ItemBoxTest, SellingKeepsARowWhileTheOtherGradeRemains) {
    play(account);
    openBox("ShopTopTabBtItem");
    tap(Target("ころころ石").nth(0));
    tap("ShopTopBtSale");
    // Three are held, so the fourth press must leave the count at 3.
    for (int press = 0; press < 4; ++press) {
        tap("LaboTopBtPlus");
    }
    EXPECT_EQ(sellPlate().saleNum, 3);
    tap("LaboTopBtMinus");
    tap("LaboTopBtPlus");
    screenshot("item-sell");
    // The confirm button has the same picture as the button that opened the plate. While the plate
    // is open, index 0 is the one that sells.
    tap(Target("ShopTopBtSale").nth(0));
    waitForCall("sellItem");
    settle();
    // The call carries the item, the count and whether the star grade is meant; false here, since
    // the normal row was opened.
    EXPECT_EQ(link.last("sellItem").parameters, Value::list({stone, 3, false}));
    // Its star pieces remain, so the detail and the normal row stay, showing none.
    EXPECT_TRUE(sees("主な入手場所"));
    EXPECT_EQ(held(stone), 0);
    tap("CommonBtClose");
    EXPECT_EQ(countOf("ころころ石"), 2);
    expectClientEqualsServer();

    tap("くろがね鉱");
    tap("ShopTopBtSale");
    tap("LaboTopBtPlus");
    tap(Target("ShopTopBtSale").nth(0));
    // Calls are counted over the whole game, and the stone's sale was the first, so the ore's is
    // number 2.
    waitForCall("sellItem", 2);
    // The last piece is gone in both grades, so the detail closes by itself, unlike after the sale
    // of the stones.
    waitUntilGone("主な入手場所");
    EXPECT_FALSE(sees("くろがね鉱"));
    EXPECT_EQ(countOf("ころころ石"), 2);
    expectClientEqualsServer();
}

TEST_F(ItemBoxTest, TheCountToSellStaysWithinWhatIsHeld) {
    play(account);
    openBox("ShopTopTabBtItem");
    tap("くろがね鉱");
    tap("ShopTopBtSale");
    EXPECT_FALSE(PageManager::itemDetail->sellPlate->saleBt->get_isEnabled());
    tap("LaboTopBtMinus");
    EXPECT_EQ(sellPlate().saleNum, 0) << "minus makes no count out of nothing";
    EXPECT_FALSE(PageManager::itemDetail->sellPlate->saleBt->get_isEnabled());
    tap("LaboTopBtPlus");
    tap("LaboTopBtPlus");
    EXPECT_EQ(sellPlate().saleNum, 1);
    // Once a piece is chosen, minus stops at 1. The count 0 exists only before the first plus, and
    // the sell button is off for just that case.
    tap("LaboTopBtMinus");
    EXPECT_EQ(sellPlate().saleNum, 1);
    EXPECT_TRUE(PageManager::itemDetail->sellPlate->saleBt->get_isEnabled());
    // With a single piece chosen, the balance after the sale is the present one plus one sale
    // price.
    EXPECT_EQ(sellPlate().afterMoney, sellPlate().beforMoney + sellPlate().salePrice);
    // Leaves the plate for the detail behind it, whose close button is visible again, without
    // sending a sale.
    tap("CommonBtGoBack");
    EXPECT_TRUE(sees("CommonBtClose"));
    EXPECT_EQ(link.count("sellItem"), 0);
}

TEST_F(ItemBoxTest, TheDetailTellsWhatMakesAnItemAndHidesWhatIsUnknown) {
    const int brick = accounts.id("赤レンガ");
    const int bolt = accounts.id("鉄のボルト");
    accounts.giveItem(account, brick, 1);
    accounts.giveItem(account, bolt, 1);
    // The ore stays in the account but is no longer marked as found. The detail goes by that mark,
    // not by the number held.
    accounts.edit(account, [&](server::Player& player) { player.found.erase(ore); });
    play(account);
    openBox("ShopTopTabBtItem");
    tap("赤レンガ");
    // Three cases give three texts: the brick has a recipe the player lacks, the bolt has one that
    // is known and lists its materials, and the stone has none at all.
    waitFor("レシピを手に入れていません");
    EXPECT_FALSE(sees("合成必要素材"));
    tap("CommonBtClose");
    tap("鉄のボルト");
    waitFor("合成必要素材");
    EXPECT_TRUE(sees(containing("くろがね鉱")));
    tap("CommonBtClose");
    tap("ころころ石");
    waitFor("合成アイテムではありません");
    EXPECT_TRUE(sees("どこにでも転がっている石。\nなにを作るにも、まずはこれ。"));
    tap("CommonBtClose");
    // Never found: no places, no explanation, no category mark.
    tap("くろがね鉱");
    waitFor("主な入手場所");
    screenshot("item-detail-unknown");
    EXPECT_FALSE(sees(containing("ずっしり重い")));
    EXPECT_FALSE(PageManager::itemDetail->itemText->icon);
    EXPECT_FALSE(PageManager::itemDetail->placeText01->get_visible());
}

TEST_F(ItemBoxTest, ARefusedSaleAsksForARestartAndChangesNothing) {
    play(account);
    openBox("ShopTopTabBtItem");
    tap("くろがね鉱");
    tap("ShopTopBtSale");
    tap("LaboTopBtPlus");
    // Must be set before the tap that sends the sale, since it applies to the next such call.
    link.refuseNext("sellItem");
    tap(Target("ShopTopBtSale").nth(0));
    waitUntil("the alert", [this] { return !alertText().empty(); });
    EXPECT_THAT(alertText(), testing::HasSubstr("ゲームを起動しなおしてください。"));
    // The client may take the piece away only after the server agrees, so the count held and the
    // count chosen both stay at 1.
    EXPECT_EQ(held(ore, BaseData::STAR), 1);
    EXPECT_EQ(sellPlate().saleNum, 1);
    expectClientEqualsServer();
}

TEST_F(ItemBoxTest, AMaterialSoldFromARecipeChangesTheItemTab) {
    const int fruit = accounts.id("モチャの実");
    accounts.giveItem(account, fruit, 2);
    play(account);
    openBox("ShopTopTabBtItem");
    EXPECT_TRUE(sees(Target("2").beside("モチャの実")));
    tap("ShopTopTabBtRecipe");
    tap("うっとりオイル");
    waitFor("合成必要素材");
    screenshot("item-recipe-detail");
    tap(containing("モチャの実"));
    waitFor("LaboTopBtBack");
    screenshot("item-material-detail");
    // This sale starts from a detail opened inside a recipe's detail, while the item tab is not
    // the one on show.
    tap("ShopTopBtSale");
    tap("LaboTopBtPlus");
    tap(Target("ShopTopBtSale").nth(0));
    waitForCall("sellItem");
    settle();
    EXPECT_EQ(held(fruit), 1);
    // Back leads to the recipe that listed the material.
    tap("LaboTopBtBack");
    waitFor("合成必要素材");
    EXPECT_FALSE(sees("LaboTopBtBack"));
    tap("CommonBtClose");
    // The tab was filled with 2 before the sale. Showing 1 now proves that a sale made elsewhere
    // reaches its rows.
    tap("ShopTopTabBtItem");
    EXPECT_TRUE(sees(Target("1").beside("モチャの実")));
    expectClientEqualsServer();
}

TEST_F(ItemBoxTest, TheSecondDrinkSpendsTheFirstBeforeItself) {
    // One of each drink gives a row of 2, and a stamina of 40 leaves room for a drink to have an
    // effect.
    accounts.edit(account, [](server::Player& player) {
        player.tools[GameConfig::TOOL_KAIHUKUA] = 1;
        player.tools[GameConfig::TOOL_KAIHUKUB] = 1;
        player.tools[GameConfig::TOOL_BARRIER] = 1;
        player.stamina = 40;
    });
    play(account);
    openBox("ShopTopTabBtTool");
    // At home only a drink is any use.
    tap("バリア");
    EXPECT_FALSE(PageManager::itemDetail->useBt->get_isEnabled());
    tap("CommonBtClose");
    tap("ゲンキ回復薬");
    screenshot("item-tool-detail");
    tap("LaboTopListBtUse");
    waitForCall("useTool");
    settle();
    // The shared row does not say which drink is spent; the call must name the first one as long
    // as any is left.
    EXPECT_EQ(link.last("useTool").parameters, Value::list({GameConfig::TOOL_KAIHUKUA, 1, ""}));
    EXPECT_EQ(held(GameConfig::TOOL_KAIHUKUA), 0);
    EXPECT_EQ(held(GameConfig::TOOL_KAIHUKUB), 1);
    EXPECT_EQ(GameConfig::userData->status->staminaNow, GameConfig::userData->status->staminaMax);
    EXPECT_EQ(timesPlayed("SE_HEALING"), 1);
    // The row remains with 2 - 1 = 1, now standing for the second drink alone.
    EXPECT_TRUE(sees(Target("1").beside("ゲンキ回復薬")));

    // With the stamina full no drink can be used.
    tap("ゲンキ回復薬");
    EXPECT_FALSE(PageManager::itemDetail->useBt->get_isEnabled());
    tap("CommonBtClose");
    expectClientEqualsServer();
}

TEST_F(ItemBoxTest, ReopensOnTheTabAndScrollLastShown) {
    // Twelve more items make the list longer than the screen, without which the drag could not
    // scroll it.
    for (int id = 10001; id <= 10012; ++id) {
        accounts.giveItem(account, id, 1);
    }
    play(account);
    openBox("ShopTopTabBtItem");
    drag({360, 900}, {360, 500});
    settle();
    const double scrolled = PageManager::itemList->scrollPanel->get_position();
    // A position of 0 would also be that of a freshly built list, and the comparison at the end
    // would then prove nothing.
    EXPECT_GT(scrolled, 0);
    screenshot("item-box-long");
    tap("CommonBtGoBack");
    // The box is opened by hand here, because openBox would tap a tab and so hide whether the last
    // one was remembered.
    tap("BasicBtItemBox");
    // Counts loads since the game began, with the one that openBox waited for already among them.
    waitForCall("getPlayerItemBox", 3);
    settle();
    EXPECT_EQ(PageManager::itemList->nowTubId, ItemList::TAB_ITEM);
    EXPECT_EQ(PageManager::itemList->scrollPanel->get_position(), scrolled);
}

} // namespace
} // namespace game
