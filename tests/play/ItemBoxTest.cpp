#include "game/model/datas/UserData.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;

class ItemBoxTest : public support::PlayTest {
protected:
    void SetUp() override {
        account = accounts.finishedTutorial();
        accounts.giveItem(account, accounts.id("ころころ石"), 3, 2);
        accounts.giveItem(account, accounts.id("くろがね鉱"), 0, 1);
    }

    std::string account;
};

TEST_F(ItemBoxTest, ShowsEachGradeOfAnItemInItsOwnRow) {
    play(account);
    tap("BasicBtItemBox");
    waitForCall("getPlayerItemBox", 2);
    tap("ShopTopTabBtItem");
    waitFor("ころころ石");
    screenshot("item-box-items");
    EXPECT_EQ(countOf("ころころ石"), 2);
    EXPECT_EQ(countOf("くろがね鉱"), 1);
}

TEST_F(ItemBoxTest, Tour) {
    accounts.edit(account, [](server::Player& player) {
        player.tools[40001] = 2;
        player.tools[40002] = 1;
        player.tools[40003] = 2;
        player.cards[30002] = 1;
    });
    play(account);
    tap("BasicBtItemBox");
    tap("ShopTopTabBtItem");
    tap(support::Target("ころころ石").nth(0));
    waitFor("主な入手場所");
    screenshot("detail-item");
    tap("ShopTopBtSale");
    waitFor("いくつ売りますか？");
    tap("LaboTopBtPlus");
    tap("LaboTopBtPlus");
    screenshot("detail-sell");
    tap("CommonBtGoBack");
    tap("CommonBtClose");
    tap("ShopTopTabBtTool");
    screenshot("box-tools");
    tap("ゲンキ回復薬");
    screenshot("detail-tool");
    tap("CommonBtClose");
    tap("ShopTopTabBtCard");
    screenshot("box-cards");
    tap("ShopTopTabBtRecipe");
    screenshot("box-recipes");
    tap(support::Target("ShopTopTabBtRecipe"));
}

} // namespace
} // namespace game
