/*
 * Plays the home page where collected symbols stand: empty, with symbols arriving one at each
 * visit, and with all of them already seen. Which symbols have been seen is kept in the shared
 * symbolMap record, and the tests write it before opening the page, because that decides whether
 * an arrival is played. A symbol's id is a fixed base plus its number, so number 2 has id 902.
 * While a symbol arrives the page is dark and its menu cannot be tapped.
 */
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/UserData.h"
#include "game/model/types/ItemId.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeItem.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/clip/Clip.h"
#include "platform/display/Image.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"

namespace game {
namespace {

class MyHomeTest : public support::PlayTest {
protected:
    void openMyHome() {
        tap(PageManager::zevudize->myhomeBt);
        // The god's clip is null until it has loaded, and one test taps it, so opening waits for
        // it.
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        settle();
    }

    // Numbers start at 1, and at() fails loudly on a number that the page does not hold.
    static MyHomeItem& symbol(int number) { return *PageManager::myHome->symbols.at(number); }
    static bool isNew(int number) { return symbol(number).newBatch->get_visible(); }
    // Both flags are needed: a symbol waiting in the dark is visible itself, but shows its dark
    // image.
    static bool isShown(int number) { return symbol(number).get_visible() && symbol(number).normalImg->get_visible(); }
};

TEST_F(MyHomeTest, WithoutSymbolsTheHomeIsLitAndTheMenuShowsAtOnce) {
    play(accounts.finishedTutorial());
    openMyHome();
    screenshot("myhome-empty");
    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        // Symbols that the account does not own are hidden altogether, not merely darkened.
        EXPECT_FALSE(symbol(number).get_visible()) << number;
    }
    EXPECT_TRUE(PageManager::myHome->house->normalImg->get_visible());
    EXPECT_TRUE(canTap("MyHomeTopBtFriend"));
    EXPECT_EQ(link.count("getPlayerStatus"), 2);
    EXPECT_EQ(link.count("getFriendHomeDataList"), 1);
}

TEST_F(MyHomeTest, OneUnseenSymbolArrivesAtEachVisitInTheirOrder) {
    const std::string account = accounts.finishedTutorial();
    accounts.giveSymbols(account, 3);
    play(account);
    // The god greets the first symbol on the home page; the home's own arrivals are what matter here.
    GameConfig::tutorial->messageFrame->off();
    // Only symbol 1 was seen before.
    GameConfig::shared_obj->set("symbolMap", Value::record());
    SymbolMap::set(ItemId::SYMBOL_BASE + 1, true);
    // A false entry and a missing one, as for symbol 3, both mean unseen. Symbol 2 therefore
    // arrives now and symbol 3 at the next visit.
    SymbolMap::set(ItemId::SYMBOL_BASE + 2, false);

    // The sound may have been played before, so the arrival is measured as a difference.
    const int before = timesPlayed("SE_DONE");
    openMyHome();
    EXPECT_FALSE(canTap("MyHomeTopBtFriend")) << "the menu waits while a symbol arrives";
    EXPECT_TRUE(PageManager::myHome->house->darkImg->get_visible());
    EXPECT_TRUE(symbol(3).darkImg->get_visible()) << "the next one waits its turn in the dark";
    EXPECT_EQ(PageManager::myHome->nowSymbolId, 902);
    wait(1500);
    screenshot("myhome-arrival");
    wait(2000);
    screenshot("myhome-arrived");
    EXPECT_EQ(timesPlayed("SE_DONE"), before + 1);
    EXPECT_TRUE(isShown(2));
    EXPECT_TRUE(isNew(2));
    EXPECT_FALSE(isNew(1));
    // Zero means that no arrival is running any more.
    EXPECT_EQ(PageManager::myHome->nowSymbolId, 0);
    EXPECT_TRUE(SymbolMap::isPlayed(ItemId::SYMBOL_BASE + 2));
    // Holds whether symbol 3 still has no record or has one marked as not yet played; it must not
    // be used up by this visit.
    EXPECT_FALSE(SymbolMap::has(ItemId::SYMBOL_BASE + 3) && SymbolMap::isPlayed(ItemId::SYMBOL_BASE + 3));

    // The next visit brings symbol 3, which had no record at all.
    GameConfig::tutorial->messageFrame->off();
    // Turns the buttons on directly, so that the back button can be tapped without playing the
    // story to its end.
    PageManager::myHome->buttonOn();
    tap("CommonBtGoBack");
    settle();
    openMyHome();
    EXPECT_EQ(PageManager::myHome->nowSymbolId, 903);
    wait(3500);
    EXPECT_TRUE(isNew(3));
    // The badge marks only the symbol that arrived at this visit, so symbol 2 has lost it.
    EXPECT_FALSE(isNew(2));
    EXPECT_TRUE(symbol(2).darkImg->get_visible()) << "the others stay dark while the story is told";
}

TEST_F(MyHomeTest, TheSymbolsCanBeLookedAtCloselyUntilATap) {
    const std::string account = accounts.finishedTutorial();
    accounts.giveSymbols(account, 20);
    play(account);
    GameConfig::tutorial->messageFrame->off();
    GameConfig::shared_obj->set("symbolMap", Value::record());
    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        // With every symbol marked as seen there is no arrival to wait for, and the menu can be
        // used at once.
        SymbolMap::set(ItemId::SYMBOL_BASE + number, true);
    }
    // Twenty symbols open hidden recipes, whose notice comes first.
    tap("CommonBtClose");
    settle();
    openMyHome();
    const int before = timesPlayed("SE_DONE");
    screenshot("myhome-all-symbols");
    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        // All twenty stand lit together, unlike during an arrival.
        EXPECT_TRUE(isShown(number)) << number;
        EXPECT_FALSE(isNew(number)) << number;
    }
    tap("MyHomeTopBtSymbol");
    wait(600);
    // The close look scales the home to 2 and hides its own button; the tap further down brings
    // back the usual 1.6.
    EXPECT_DOUBLE_EQ(PageManager::myHome->homeContainer->get_scaleX(), 2);
    EXPECT_FALSE(sees("MyHomeTopBtSymbol"));
    screenshot("myhome-zoom");
    // Taps a bare point on the screen instead of a button, since no button is needed to leave the
    // close look.
    tapAt({360, 700});
    wait(600);
    EXPECT_DOUBLE_EQ(PageManager::myHome->homeContainer->get_scaleX(), 1.6);
    EXPECT_TRUE(canTap("MyHomeTopBtSymbol"));
    // Neither opening the close look nor leaving it may set off the arrival sound.
    EXPECT_EQ(timesPlayed("SE_DONE"), before);

    tap(PageManager::myHome->god->mc);
    settle();
    EXPECT_EQ(link.count("touchFriendHomeBonus"), 0) << "the own god has no bonus";
}

} // namespace
} // namespace game
