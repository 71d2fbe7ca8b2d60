/*
 * Buys tools, cards and expansions in the shop and compares the client's items with the server's.
 * A test prepares the account, starts the game, opens the shop, chooses a row by its name and buys
 * in the overlay. The limits are tested at their edges: the gems held, ninety-nine of a tool, and
 * one daily drink a day.
 */
#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/shop/ShopDetail.h"
#include "game/view/ui/shop/ShopList.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::Target;

constexpr double DAY_MS = 24 * 60 * 60 * 1000.0;

class ShopTest : public support::PlayTest {
protected:
    // Creates the account without starting the game, so that a test can still edit the player
    // before play.
    void SetUp() override { account = accounts.finishedTutorial(); }

    void openShop() {
        tap("HomeTopBtShop01");
        waitFor("EarthBuyLabelTitle");
    }

    // Rows share the name of their buy button, so the button is picked by the text beside it. The
    // overlay is open once its own buy button appears.
    void choose(std::string_view name) {
        tap(Target("EarthBtBuy").beside(std::string(name)));
        waitFor("LaboTopBtBuy");
    }

    // Reads the client's copy of the items, not the server's. An item without a record counts as
    // zero.
    static int held(int id) {
        const auto record = GameConfig::userData->itemMap.get(id);
        return record ? record->num[BaseData::NORMAL] : 0;
    }

    static ShopDetail& detail() { return *PageManager::shopDetail; }

    std::string account;
};

TEST_F(ShopTest, BuysToolsAndCardsForGems) {
    play(account);
    openShop();
    screenshot("shop-tools");
    choose("バリア");
    tap("LaboTopBtPlus");
    screenshot("shop-detail");
    tap("LaboTopBtBuy");
    waitForCall("buyTool");
    // The call alone does not mean that its answer has been handled; the overlay goes away after
    // that, and the counts are read then.
    waitUntilGone("LaboTopBtBuy");
    EXPECT_EQ(link.last("buyTool").parameters, Value::list({GameConfig::TOOL_BARRIER, 2}));
    EXPECT_EQ(held(GameConfig::TOOL_BARRIER), 2);
    EXPECT_TRUE(sees(Target("2").beside("バリア")));
    EXPECT_EQ(timesPlayed("SE_BUY"), 1);

    tap("ShopTopTabBtCard");
    choose("失敗→成功（強）");
    tap("LaboTopBtBuy");
    waitForCall("buyCard");
    waitUntilGone("LaboTopBtBuy");
    EXPECT_EQ(held(accounts.id("失敗→成功（強）")), 1);
    screenshot("shop-cards");
    expectClientEqualsServer();
}

TEST_F(ShopTest, TheVerdictFollowsTheGemsThatACountCosts) {
    play(account);
    openShop();
    choose("ゲンキ回復薬");
    // 50 gems buy five drinks at 10 and leave nothing.
    for (int press = 0; press < 4; ++press) {
        tap("LaboTopBtPlus");
    }
    // The count starts at 1, so four presses make 5, and 5 times 10 uses all 50 gems. A sixth
    // would cost 60.
    EXPECT_EQ(detail().buyNum, 5);
    EXPECT_TRUE(sees("こちらを購入しますか？"));
    EXPECT_TRUE(detail().buyBt->get_isEnabled());
    tap("LaboTopBtPlus");
    EXPECT_TRUE(sees("スピカが足りません。"));
    EXPECT_FALSE(detail().buyBt->get_isEnabled());
    screenshot("shop-detail-lack");
    tap("LaboTopBtMinus");
    EXPECT_TRUE(sees("こちらを購入しますか？"));
    // Four presses bring 5 down to 1, and the other two must change nothing.
    for (int press = 0; press < 6; ++press) {
        tap("LaboTopBtMinus");
    }
    EXPECT_EQ(detail().buyNum, 1);
    tap("CommonBtCancel");
    EXPECT_EQ(link.count("buyTool"), 0);
}

TEST_F(ShopTest, NoMoreThanNinetyNineAreHeld) {
    accounts.edit(account, [](server::Player& player) {
        player.gems = 5000;
        player.tools[GameConfig::TOOL_WARP] = 98;
        player.tools[GameConfig::TOOL_KAIHUKUB] = 99;
    });
    play(account);
    openShop();
    // A drink held 99 times greys out both drinks.
    EXPECT_FALSE(canTap(Target("EarthBtBuy").beside("ゲンキ回復薬")));
    // The daily drink also adds one TOOL_KAIHUKUB, so it is blocked by the 99 held of that tool.
    EXPECT_FALSE(canTap(Target("EarthBtBuy").beside("お得な回復薬")));
    choose("ワープ");
    tap("LaboTopBtPlus");
    // With 98 held, one more reaches 99, so the plus button leaves the count at 1.
    EXPECT_EQ(detail().buyNum, 1);
    tap("CommonBtCancel");
}

TEST_F(ShopTest, TheDailyDrinkComesBackOnTheNextDay) {
    play(account);
    openShop();
    choose("お得な回復薬");
    // The daily drink is sold singly, so its overlay has no button to raise the count.
    EXPECT_FALSE(sees("LaboTopBtPlus"));
    tap("LaboTopBtBuy");
    waitForCall("buyTool");
    waitUntilGone("LaboTopBtBuy");
    EXPECT_EQ(held(GameConfig::TOOL_KAIHUKUA), 1);
    EXPECT_EQ(held(GameConfig::TOOL_KAIHUKUB), 1);
    // The time of the purchase is kept in the local store, where it outlasts a restart.
    EXPECT_FALSE(GameConfig::shared_obj->get(ShopList::KAIHUKU_TIME).isNone());
    // Sold out for today: no button, and the time until it returns.
    EXPECT_FALSE(sees(Target("EarthBtBuy").beside("お得な回復薬")));
    EXPECT_TRUE(sees(Target("BarTopLabelLeft").beside("お得な回復薬")));
    screenshot("shop-drink-sold-out");
    tap("CommonBtGoBack");
    expectClientEqualsServer();

    quit();
    skip(DAY_MS);
    play(account);
    openShop();
    choose("お得な回復薬");
    tap("LaboTopBtBuy");
    // The calls were not forgotten at the restart, so the purchase of the day before is the first
    // of the two.
    waitForCall("buyTool", 2);
    waitUntilGone("LaboTopBtBuy");
    EXPECT_EQ(held(GameConfig::TOOL_KAIHUKUB), 2);
    expectClientEqualsServer();
}

TEST_F(ShopTest, AnExpansionIsUsedAtOnce) {
    accounts.edit(account, [](server::Player& player) { player.gems = 500; });
    play(account);
    openShop();
    const int before = GameConfig::userData->status->itemTrunkLimit;
    choose("アイテム拡張");
    tap("LaboTopBtPlus");
    tap("LaboTopBtBuy");
    // The client follows the purchase with useTool of its own accord, without another tap.
    waitForCall("useTool");
    settle();
    EXPECT_EQ(link.last("useTool").parameters, Value::list({GameConfig::TOOL_TRUNKITEM, 2, ""}));
    // Two expansions were bought and each adds 10 places. None is left in the items, as both are
    // used up at once.
    EXPECT_EQ(GameConfig::userData->status->itemTrunkLimit, before + 20);
    EXPECT_EQ(held(GameConfig::TOOL_TRUNKITEM), 0);
    // Scrolls the list up to bring the row of the expansion into view.
    drag({360, 1000}, {360, 500});
    settle();
    screenshot("shop-expanded");
    EXPECT_TRUE(sees(Target(std::to_string(before + 20)).beside("アイテム拡張")));
    expectClientEqualsServer();
}

TEST_F(ShopTest, ARefusedPurchaseLeavesTheOverlayOpen) {
    play(account);
    openShop();
    choose("バリア");
    // Scripted just before the tap, so that the refusal meets this purchase. Neither side may
    // record a barrier.
    link.refuseNext("buyTool", "ただいま販売していません。");
    tap("LaboTopBtBuy");
    waitUntil("the alert", [this] { return !alertText().empty(); });
    EXPECT_THAT(alertText(), testing::HasSubstr("ただいま販売していません。"));
    EXPECT_EQ(held(GameConfig::TOOL_BARRIER), 0);
    expectClientEqualsServer();
}

} // namespace
} // namespace game
