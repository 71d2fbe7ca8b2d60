/*
 * Plays the planet screen and what starts from it: buildings, bonus stars, level-ups, dragging,
 * the ending, recipe notices and the ranking. Accounts are edited before the game starts, because
 * the client is expected to show those values on arrival. Some scenes are started by calling the
 * pages directly, in the order that the game itself would use, and are then followed by watching
 * which page or sub page MainView holds. Fixed waits let animations run, while the conditions
 * decide when a step is complete.
 */
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "support/Driver.h"

namespace game {
namespace {

using HomePlanetTest = support::PlayTest;

TEST_F(HomePlanetTest, TheBuildingsOpenTheirPagesAtEveryPlanetLevel) {
    const std::string account = accounts.finishedTutorial();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // The level is written before play, and the quit at the end of the pass closes the running
        // game, so each pass starts a new game with the new level.
        accounts.edit(account, [&](server::Player& player) { player.planetLevel = level; });
        play(account);
        screenshot("home-level-" + std::to_string(level));
        // By picture, since every player status builds the buttons anew; by address, since the pages must be free
        // to go when the game quits.
        const std::string digit = std::to_string(level);
        // The pictures differ by level: at level 2 the bar's button is "HomeTopBtBar02". Finding
        // it therefore also shows that the planet is drawn at the right level.
        const std::pair<std::string, const PageBase*> buildings[] = {
            {"HomeTopBtBar0" + digit, PageManager::bar.get()},
            {"HomeTopBtMyHome0" + digit, PageManager::myHome.get()},
            {"HomeTopBtShop0" + digit, PageManager::shop.get()},
            {"HomeTopBtLabo0" + digit, PageManager::labo.get()},
        };
        for (const auto& [building, page] : buildings) {
            tap(building);
            // The init capture copies the structured binding into an ordinary variable, since
            // capturing a binding directly is not allowed before C++20.
            waitUntil("the building's page", [&, page = page] { return MainView::instance->nowPage.get() == page; });
            settle();
            tap("CommonBtGoBack");
            // Waits until the building can be tapped, not merely until the page has changed,
            // because the next pass taps a building right away.
            waitUntil("the planet again", [&, building = building] { return canTap(building); });
        }
        quit();
    }
}

TEST_F(HomePlanetTest, ABonusStarPaysWhatTheServerGives) {
    const std::string account = accounts.finishedTutorial();
    accounts.giveSymbols(account, 1);
    play(account);
    // The god greets the first symbol; that story is not what this test is about.
    GameConfig::tutorial->messageFrame->off();
    // Taken after the start and before the tap, so nothing that happens while the game loads is
    // mistaken for the star's payment.
    const server::Player before = player();
    tap("HomeTopStar");
    waitForCall("touchSymbolBonus");
    settle();
    wait(2000);
    screenshot("home-bonus-star");
    const server::Player after = player();
    // A star may pay in either currency, so the sum is compared. The amount is left open; that the
    // client shows the same balance is checked next.
    EXPECT_GT(after.coins + after.gems, before.coins + before.gems);
    expectClientEqualsServer();
}

TEST_F(HomePlanetTest, ThePlanetLevelUpWaitsForTheAreaLevelUpToClose) {
    const std::string account = accounts.finishedTutorial();
    play(account);
    // As the god's messages do when the fourth symbol is made.
    PageManager::home->areaLevelUp(2);
    // Both level-ups are announced before the page change. The area's screen must come first, and
    // the planet's must wait until that one is closed.
    PageManager::home->homeLvUp(2);
    MainView::instance->changePage(PageManager::home);
    waitUntil("the area level-up", [] { return MainView::instance->nowSubPage.get() == PageManager::levelUp.get(); });
    wait(4000);
    screenshot("home-area-level-up");
    // The picture for level 2 stands for the grown planet: absent here, and awaited below once the
    // planet's own screen is open.
    EXPECT_FALSE(sees("HomeTopBtBar02")) << "the planet grows only under its own screen";
    tap("CommonBtClose");
    waitUntil("the planet level-up",
              [] { return MainView::instance->nowSubPage.get() == PageManager::zevudizeLevelUp.get(); });
    waitFor("HomeTopBtBar02");
    wait(4000);
    screenshot("home-planet-level-up");
}

TEST_F(HomePlanetTest, DraggingSpaceMovesItsLayersAtTheirOwnSpeeds) {
    play(accounts.finishedTutorial());
    const Cosmos& cosmos = *PageManager::cosmos;
    // The planet is measured in global coordinates, so a movement of any of its parents counts,
    // whichever of them the drag shifts.
    const platform::Point planetBefore = cosmos.zevudize->localToGlobal({0, 0});
    const double spaceBefore = cosmos.space->get_x();
    const double starsBefore = cosmos.starLayer->get_x();
    drag({650, 800}, {250, 500});
    wait(3000);
    screenshot("home-dragged");
    const double planetMoved = cosmos.zevudize->localToGlobal({0, 0}).x - planetBefore.x;
    // Guards the ratios below: had nothing moved, 0 would equal 0.2 * 0 and both checks would pass
    // without proving anything.
    ASSERT_LT(planetMoved, -100);
    // The star field lies deepest and the bonus stars nearly with the planet.
    EXPECT_NEAR(cosmos.space->get_x() - spaceBefore, 0.2 * planetMoved, 1);
    // If the planet moved by -300, space must have moved by about -60 and the star layer by about
    // -285, each within 1.
    EXPECT_NEAR(cosmos.starLayer->get_x() - starsBefore, 0.95 * planetMoved, 1);
}

TEST_F(HomePlanetTest, TheEndingRollsThroughToHome) {
    play(accounts.finishedTutorial());
    // As the god's last message does.
    PageManager::ending->init();
    MainView::instance->changePage(PageManager::ending);
    // The ending asks for the ranking as it opens, and the waits below are counted from that call.
    waitForCall("getClearRanking");
    wait(6000);
    screenshot("ending-message");
    tapAt({360, 640});
    wait(30000);
    screenshot("ending-roll");
    // Held, the roll runs four times as fast.
    hold(PageManager::ending, 40000);
    // The 40 seconds held above cover as much of the roll as 160 seconds would without the finger.
    wait(2000);
    tapAt({360, 640});
    wait(6000);
    // The tap starts a change of page, so the test polls for home instead of trusting the fixed
    // wait alone.
    waitUntil("the home page", [] { return MainView::instance->nowPage.get() == PageManager::home.get(); });
    settle();
    screenshot("ending-home");
    // The basic layer must be fully opaque again after the ending, or home would be left without
    // its usual frame.
    EXPECT_EQ(PageManager::basic->get_alpha(), 1);
}

TEST_F(HomePlanetTest, AHiddenRecipeIsAnnouncedOnceAtHome) {
    const std::string account = accounts.finishedTutorial();
    // The area level and the item are both in place before play, because the notice is expected on
    // the first arrival at home.
    accounts.edit(account, [](server::Player& player) { player.areaLevel = 5; });
    accounts.giveItem(account, accounts.id("神の山"), 1);
    play(account);
    waitFor("海の大鳥居のレシピ");
    EXPECT_TRUE(sees("「神の山」を合成！"));
    settle();
    screenshot("home-hidden-recipe");
    EXPECT_FALSE(sees("HomeTopRankingFrame")) << "the notice hides the ranking";
    tap("CommonBtClose");
    settle();
    EXPECT_FALSE(sees("海の大鳥居のレシピ"));

    // A new start shows that the notice was remembered beyond the running game. Settling first
    // gives a repeated notice time to appear, so its absence means something.
    relaunch();
    settle();
    EXPECT_FALSE(sees("海の大鳥居のレシピ")) << "each hidden recipe is announced once";
}

TEST_F(HomePlanetTest, APlateOfTheRankingLeadsToThatPlayersHome) {
    const std::string alice = accounts.finishedTutorial("アリス");
    const std::string bob = accounts.finishedTutorial("ボブ");
    accounts.makeFriends(bob, alice);
    play(bob);
    // The plate must be scrolled into view before it can be tapped.
    scrollTo("アリス");
    tap("アリス");
    waitFor("アリス のホーム");
    settle();
    screenshot("home-ranking-friend");
    // A friend's home is shown by the same page object as the player's own, so the title awaited
    // above is what tells them apart.
    EXPECT_EQ(MainView::instance->nowPage.get(), PageManager::myHome.get());
}

} // namespace
} // namespace game
