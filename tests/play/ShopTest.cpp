#include "game/model/datas/UserData.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

class ShopTest : public support::PlayTest {
protected:
    void SetUp() override { account = accounts.finishedTutorial(); }

    void openShop() {
        play(account);
        tap("HomeTopBtShop01");
        waitFor("EarthBuyLabelTitle");
    }

    std::string account;
};

TEST_F(ShopTest, Tour) {
    openShop();
    screenshot("shop-tools");
    tap(Target("EarthBtBuy").beside("バリア"));
    waitFor("こちらを購入しますか？");
    screenshot("shop-detail");
    for (int i = 0; i < 6; ++i) tap("LaboTopBtPlus");
    screenshot("shop-detail-lack");
    tap("CommonBtCancel");
    tap("ShopTopTabBtCard");
    screenshot("shop-cards");
}

} // namespace
} // namespace game
