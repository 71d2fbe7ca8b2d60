/*
 * Tours the client's screens in one long test, saves a picture of each stop, and fails on missing
 * pictures, characters the font lacks, texts off the stage, too many draw calls or a registered
 * screen that was never on show. SetUp first builds an account on the server side with something
 * for the pages to list. The tour methods then drive the client by taps and waits and hand what is
 * on screen to look, which runs the checks. Those that start from home lead back to it, so their
 * closing taps matter to the next one. The sets of shown entries and reported pictures live in the
 * fixture and span the launches between quit and play.
 */
#include "game/asset/AssetLoader.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/SyncData.h"
#include "game/model/types/ItemId.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/systemui/SystemAccount.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestDetailHaveItem.h"
#include "game/view/ui/bar/QuestReport.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/Blank.h"
#include "game/view/ui/blank/SubBack.h"
#include "game/view/ui/blank/SubBackBlank.h"
#include "game/view/ui/common/AlertWindow.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/EarthGridInfo.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/labo/LaboCardBuy.h"
#include "game/view/ui/labo/LaboCardList.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/LaboSynthesis.h"
#include "game/view/ui/labo/roulette/LaboCardListItem.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/page/PageSubBase.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/clip/Clip.h"
#include "platform/display/DrawList.h"
#include "platform/render/Picture.h"
#include "support/Driver.h"
#include "support/Field.h"

#include <filesystem>
#include <set>

namespace game {
namespace {

using support::Target;

/// A master mail whose gifts are a recipe, a card, two items and coins.
constexpr int MAIL_OF_FIVE_GIFTS = 2;

/// What one screen may cost the renderer.
constexpr int DRAW_CALL_BUDGET = 60;
/// Long enough for an opening's tweens and a list's first rows.
constexpr double SETTLE_MS = 1500;

// The environment variable wins when it is set; otherwise the folder is the one built in by the
// macro. It is read again on each call, so SetUp creates the same folder that look writes to as
// long as the variable stays unchanged during the run.
std::filesystem::path screensFolder() {
    const char* chosen = std::getenv("TALVESSA_EVERY_SCREEN");
    return chosen != nullptr ? chosen : TALVESSA_EVERY_SCREEN_FOLDER;
}

/// Walks through the whole game as a player would, with an account that has something everywhere, and looks at each
/// screen on the way: its picture is saved, and what a player would see as broken fails the test.
class EveryScreenTest : public support::PlayTest {
protected:
    // Everything here is done before the first launch, so the client meets the finished account
    // when it starts. Several names, counts and texts are repeated in the tour methods as things
    // to tap or wait for, and have to be changed in both places.
    void SetUp() override {
        std::filesystem::create_directories(screensFolder());
        account = accounts.finishedTutorial("ほしのこ");
        accounts.edit(account, [](server::Player& player) {
            player.areaLevel = 5;
            player.coins = 50000;
            player.gems = 500;
        });
        // The first of these is opened by name in mailAndItemBox and the last in bar; without them
        // those taps find nothing.
        for (const std::string_view item :
             {"ころころ石", "わき水", "こねこね粘土", "うっとりオイル", "ぶどうジュース"}) {
            accounts.giveItem(account, accounts.id(item), 3, 1);
        }
        accounts.giveItem(account, accounts.id("失敗→成功（強）"), 2);
        // Announces a hidden recipe at home.
        accounts.giveItem(account, accounts.id("神の山"), 1);
        // labo opens this recipe by the same name in the laboratory's list.
        accounts.giveRecipe(account, accounts.recipeId("うっとりオイル"), 2);
        // The count has to agree with the loop in myHome, which marks symbols 1 to 3 as already
        // arrived.
        accounts.giveSymbols(account, 3);
        // mailAndItemBox taps the title given here and then waits for the body text, which tells
        // it that the detail has opened.
        accounts.giveMail(account, "ほしのおくりもの", "星からのおくりものです。", MAIL_OF_FIVE_GIFTS);
        // One friend and one open request, so that both tabs of the friend page have a row. myHome
        // waits for these two names, followed by an opening bracket.
        const std::string alice = accounts.finishedTutorial("アリス");
        accounts.makeFriends(account, alice);
        accounts.sendRequest(accounts.finishedTutorial("チャド"), account);
    }

    // Tells look which of its steps to leave out. RESTING runs them all, ROLLING drops only the
    // search for texts off the stage, and CALL_HELD drops only the settling, which would otherwise
    // wait on a call that stays open until the player answers.
    enum class Moment {
        RESTING,
        /// A roll moves its lines across the edge of the stage on purpose.
        ROLLING,
        /// A call waits for the player, so the queue cannot come to rest.
        CALL_HELD,
    };

    /// Saves the screen as it stands and checks it.
    void look(const std::string& name, Moment moment = Moment::RESTING) {
        if (moment != Moment::CALL_HELD) {
            settle();
        }
        wait(SETTLE_MS);
        host().screenshot().savePng(screensFolder() / (name + ".png"));
        // The number is a screen's place in the registry. It goes up for hidden screens too, so
        // that it means the same screen here and in the loop at the end of the test.
        int entry = 0;
        PageManager::forEachScreen([&](DisplayObject& screen) {
            // A screen counts only if it is up at the moment of a look. One that opens and closes
            // between two looks is still reported as never shown.
            if (screen.get_isShown()) {
                shownEntries.insert(entry);
            }
            ++entry;
        });

        // The set's insert succeeds once per name, so a picture that the loader still lists at
        // later stops is reported a single time, under the first screen where it was noticed. The
        // checks in look are non-fatal, so one bad screen does not end the tour and a single run
        // reports the rest as well.
        for (const std::string& picture : GameConfig::assetLoader->get_missingPictures()) {
            if (reported.insert(picture).second) {
                ADD_FAILURE() << name << ": there is no picture " << picture;
            }
        }
        const std::string glyphs = screen().missingGlyphs();
        EXPECT_EQ(glyphs, "") << name << ": the font lacks these characters";
        // For a roll the loop runs over an empty list, which skips the check without touching the
        // others.
        for (const auto& sight :
             moment == Moment::ROLLING ? std::vector<support::Screen::Sight>() : screen().textsOffStage()) {
            const auto& area = sight.area;
            ADD_FAILURE() << name << ": \"" << support::Screen::nameOf(*sight.object) << "\" leaves the stage at ("
                          << area.x << ", " << area.y << ") " << area.width << " x " << area.height;
        }
        EXPECT_LE(host().drawList().countDrawCalls(), DRAW_CALL_BUDGET) << name;
        // The god greets the account's new symbols wherever the tour goes. Once seen, the words are put away so
        // that the tour can go on: the story has tests of its own.
        GameConfig::tutorial->messageFrame->off();
    }

    // Needs a page that has the back button. The settling afterwards lets the page change finish
    // before the caller's next tap.
    void goBack() {
        tap("CommonBtGoBack");
        settle();
    }

    // Starts and ends on a page with the mail and item box buttons. The mail is opened and
    // confirmed before the item box, and each of the two is left by its own way back.
    void mailAndItemBox() {
        tap("BasicBtMail");
        waitForCall("openMessageBox");
        look("mail-list");
        tap("ほしのおくりもの");
        waitFor("星からのおくりものです。");
        look("mail-detail");
        tap("CommonBtOk");
        goBack();

        // The box may have been asked for earlier in this launch, and a plain wait would be met by
        // that old call. Waiting for one more than the count taken before the tap avoids this:
        // after 2 earlier calls it waits for the third.
        const int loads = link.count("getPlayerItemBox");
        tap("BasicBtItemBox");
        waitForCall("getPlayerItemBox", loads + 1);
        // The order matters at the end: Item comes last so that its list is the one on show when
        // the stone is tapped next. Each word completes both the button's name and the picture's,
        // as in ShopTopTabBtCard and item-list-Card.
        for (const std::string_view tab : {"Recipe", "Card", "Tool", "Item"}) {
            tap("ShopTopTabBt" + std::string(tab));
            look("item-list-" + std::string(tab));
        }
        tap(Target("ころころ石").nth(0));
        look("item-detail");
        tap("ShopTopBtSale");
        look("item-sell");
        // Three layers are open by now and are left from the top down: the sale, then the item's
        // detail, then the box itself.
        goBack();
        tap("CommonBtClose");
        goBack();
    }

    void forum() {
        tap(PageManager::basic->forumBt);
        waitFor("ForumTopLabelTitle");
        look("forum-list");
        goBack();
    }

    // Opens the entry for an item that SetUp gave to the account and reports it, then looks at the
    // list again, since the report may change what it shows. The entry can lie below the visible
    // rows, hence the scroll before the tap.
    void bar() {
        tap("HomeTopBtBar01");
        waitFor("CommonBtGoBack");
        look("bar");
        scrollTo("ぶどうジュース");
        tap("ぶどうジュース");
        waitFor("BarTopBtReport");
        tap(PageManager::questDetail->haveItem->starItem->bt);
        look("bar-detail");
        tap("BarTopBtReport");
        waitFor("ボーナス");
        look("bar-report");
        tap("CommonBtOk");
        settle();
        look("bar-after-report");
        goBack();
    }

    // Follows one recipe from the list through the roulette to the finished synthesis. The steps
    // build on each other: the roulette's cards must be there before the purchase page can be
    // filled, and both shop windows must be cancelled before the start button can be reached.
    void labo() {
        tap(PageManager::zevudize->laboBt);
        waitFor("CommonBtGoBack");
        look("labo");
        // The search is limited to the laboratory's list, because the same name could also stand
        // elsewhere on the stage.
        tap(Target("うっとりオイル").within(PageManager::laboList));
        waitFor("LaboTopBtEvolution");
        look("labo-detail");
        tap("LaboTopBtEvolution");
        waitForCall("getRoulette");
        look("labo-roulette");
        tap(Target("LaboTopListBtBuy").nth(0));
        waitFor("CommonBtCancel");
        look("labo-roulette-shop");
        tap("CommonBtCancel");
        // No screen offers the card purchase page; it is shown as the overlay that it is made for.
        PageManager::laboCardBuy->setData(
            PageManager::laboSynthesis->laboCardList->scrollPanel->plateAt<LaboCardListItem>(1).get());
        // The page was given its data just above, before being shown. That data is the second
        // plate of the synthesis page's card list, index 1, so this works only once the roulette
        // has filled the list with at least two plates.
        MainView::instance->overlaySubPage(PageManager::laboCardBuy);
        waitFor("LaboBuyLabelCount");
        look("labo-card-buy");
        tap("CommonBtCancel");
        settle();
        tap("LaboTopBtStartEvolution");
        // The call shows that the synthesis was sent; the button shows that its result is on
        // screen. Both are awaited, so that the picture is not taken in between.
        waitForCall("executeSynthesis");
        waitFor("CommonBtOk");
        look("labo-synthesis-complete");
        tap("CommonBtOk");
        waitFor("LaboTopLabelTitle");
        goBack();
    }

    // Opens the first offer and cancels it, so nothing is bought. The tab that is open on entry is
    // the picture named shop, and the loop adds the other two.
    void shop() {
        tap("HomeTopBtShop01");
        waitFor("EarthBuyLabelTitle");
        look("shop");
        tap(Target("EarthBtBuy").nth(0));
        waitFor("LaboTopBtBuy");
        look("shop-detail");
        tap("CommonBtCancel");
        for (const std::string_view tab : {"Card", "Tool"}) {
            tap("ShopTopTabBt" + std::string(tab));
            look("shop-" + std::string(tab));
        }
        goBack();
    }

    void myHome() {
        // The symbols have arrived before, so that the menu shows at once.
        for (int number = 1; number <= 3; ++number) {
            // Marks the numbers 1, 2 and 3 above the base, one for each symbol that SetUp gave.
            SymbolMap::set(ItemId::SYMBOL_BASE + number, true);
        }
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        look("myhome");
        // The menu comes back when the god has told a new symbol's story.
        PageManager::myHome->buttonOn();
        waitFor("MyHomeTopBtFriend");

        // This block and the two after it each begin at the home's menu and return to it, so they
        // could be run in any order among themselves.
        tap("MyHomeTopBtFriend");
        waitFor("アリス（");
        look("friend-list");
        tap("FriendTopTabBtApproval");
        waitFor("チャド（");
        look("friend-requests");
        tap(Target("FriendSearchBtSearch").nth(0));
        look("friend-search");
        goBack();

        tap("MyHomeTopBtPictureBook");
        waitFor("CommonBtGoBack");
        look("picture-book");
        tap("001");
        waitFor("図鑑詳細");
        look("picture-book-detail");
        tap("CommonBtClose");
        goBack();

        tap("MyHomeTopBtOption");
        waitFor("OptionTopBtReName");
        look("option");
        tap("OptionTopBtReName");
        waitFor("OptionReNameFrame");
        look("option-rename");
        tap("CommonBtOk");
        settle();
        tap("OptionTopBtHelp");
        // The page counter is the sign that the help is open, at the first of its six pages.
        waitFor("1/6");
        look("option-help");
        tap("CommonBtClose");
        tap("OptionCreditLabelCredit");
        waitFor("CommonBtClose");
        look("option-credit");
        tap("CommonBtClose");
        goBack();
        // The first step back leaves the options for the home's menu, this second one leaves the
        // home itself.
        goBack();
    }

    void ship() {
        tap("HomeTopBtShip01");
        waitFor("MapSelecterTopLabelTitle");
        look("ship");
        goBack();
    }

    /// The registered screens that no screen opens, shown the way that they are made to be.
    void unopened() {
        MainView::instance->changeSubPage(PageManager::questReport);
        look("quest-report");
        // The two pages are of different types, and a braced list needs one type for its elements,
        // so both are converted to their common base.
        for (const auto& back : {Ref<PageSubBase>(PageManager::subBack), Ref<PageSubBase>(PageManager::subBackBlank)}) {
            MainView::instance->changeSubPage(back);
            look(back == PageManager::subBack ? "sub-back" : "sub-back-blank");
        }
        // The sub page is closed before whole pages are exchanged, so that it does not lie over
        // the blank ones in their pictures.
        MainView::instance->closeSubPage();
        settle();
        for (const auto& blank : {PageManager::blank, PageManager::backBlank}) {
            MainView::instance->changePage(blank);
            look(blank == PageManager::blank ? "blank" : "back-blank");
        }
        // levelUps and the alert need the home page behind them again, not a blank one.
        MainView::instance->changePage(PageManager::home);
        settle();

        PageManager::alertWindow->draw("ここから先へは進めません。", "もう一度お試しください。");
        look("alert-window");
        tap("EarthBtConfirm");
    }

    void levelUps() {
        // As the god's messages do when a symbol raises the levels.
        PageManager::home->areaLevelUp(2);
        // Both levels are handed over before the page changes. Home then shows the area's window
        // first, and closing that one brings up the planet's. The second window is left open, as
        // the test quits right afterwards.
        PageManager::home->homeLvUp(2);
        MainView::instance->changePage(PageManager::home);
        waitUntil("the area level-up",
                  [] { return MainView::instance->nowSubPage.get() == PageManager::levelUp.get(); });
        look("level-up");
        tap("CommonBtClose");
        waitUntil("the planet level-up",
                  [] { return MainView::instance->nowSubPage.get() == PageManager::zevudizeLevelUp.get(); });
        look("planet-level-up");
    }

    void ending() {
        // As the god's last message does.
        PageManager::ending->init();
        MainView::instance->changePage(PageManager::ending);
        waitForCall("getClearRanking");
        // The message fades in over the planet.
        wait(6000);
        look("ending-message");
        // The tap moves on from the message, and the long wait lets the roll get under way before
        // the picture is taken.
        tapAt({360, 640});
        wait(30000);
        look("ending-roll", Moment::ROLLING);
    }

    // Visits the Earth twice, first in a town for its shop and then at the ship with a loaded
    // rucksack. The client is quit in between, so that the server's record is changed while no
    // client runs and the next play starts from the new place.
    void earth() {
        const int stone = accounts.id("ころころ石");
        const int card = accounts.id("失敗→成功（強）");
        // A town, so that its shop is open.
        accounts.putOnStage(account, 1, 43);
        play(account);
        look("earth");

        tap("EarthTopBtShop");
        waitFor("EarthBuyLabelTitle");
        look("earth-shop");
        tap(Target("EarthBtBuy").nth(0));
        waitFor("EarthInfoLabelBuy");
        look("earth-shop-detail");
        tap("CommonBtCancel");
        goBack();
        quit();

        // Items and a card are carried together, so that both tabs of the rucksack and both lists
        // after the return have something to show.
        accounts.putOnStage(account, 1, server::SHIP_NODE, {stone, accounts.id("こねこね粘土"), stone, card});
        play(account);
        look("earth-ship");

        tap("EarthTopBtRuck");
        waitFor("ShopTopTabBtItem");
        look("rucksack");
        tap(Target("001").nth(0));
        waitFor("CommonBtOk");
        look("rucksack-detail");
        tap("CommonBtOk");
        tap("ShopTopTabBtCard");
        look("rucksack-cards");
        tap("CommonBtClose");
        settle();

        // The node where a computer player stands, so that the node information lists someone.
        const auto& placed = GameConfig::gameLogic->syncData->friend_nodes;
        // The list can hold null records, so the first one that is not null is taken as the other
        // player.
        const auto other = std::ranges::find_if(placed, [](const auto& record) { return record != nullptr; });
        // A fatal assertion leaves only this method. The test body carries on with quit and the
        // remaining screens.
        ASSERT_NE(other, placed.end());
        tap(Target(support::nodeArea((*other)->node)));
        waitForCall("getNodeDetail");
        look("node-items");
        tap("EarthBtPlayer");
        waitFor("EarthBtDetail");
        look("node-players");
        tap(Target("EarthBtDetail").nth(0));
        waitFor("ShopTopTabBtItem");
        look("node-player-detail");
        goBack();
        tap("CommonBtClose");
        settle();

        tap("EarthTopBtReturn");
        waitFor("EarthInfoLabelReturn");
        look("return-confirm");
        tap("CommonBtOk");
        waitFor("EarthCompleteLabelGetItem");
        look("return-complete");
        // The two detail buttons differ only in their place: the first opens the items brought
        // home, the second the cards.
        tap(Target("EarthBtDetail").nth(0));
        waitFor("EarthReturnLabelGetItem");
        look("return-items");
        goBack();
        tap(Target("EarthBtDetail").nth(1));
        waitFor("EarthReturnLabelGetCard");
        look("return-cards");
        goBack();
        tap("CommonBtOk");
        settle();
    }

    void systemScreens() {
        // The window is raised directly, with no call behind it, and has to be lowered again by
        // hand before the next steps can tap.
        PageManager::waitWindow->wait(true);
        look("wait-window");
        PageManager::waitWindow->wait(false);

        // As the options' account link does.
        GameConfig::systemAccount->open();
        look("system-account");
        tap("GUID_CANCEL");
        settle();

        // Armed before the tap, because it applies to the next call of that name. The mail button
        // then leads to the retry alert, and the call stays open until the retry is tapped, which
        // is why the look must not settle.
        link.failNext("openMessageBox");
        tap("BasicBtMail");
        waitFor("RETRY_BT");
        look("system-alert", Moment::CALL_HELD);
        tap("RETRY_BT");
        waitForCall("openMessageBox");
        goBack();

        // As the server's answers for a maintenance and for an outdated client do.
        GameConfig::gameLogic->systemUpdate("新しいバージョンがあります。\nアップデートしてください。",
                                            "https://example.com/talvessa");
        look("system-update");
        quit();
        play(account);
        // The clock counts in milliseconds and the notice takes seconds, so the end lies one hour
        // ahead: at 5,000,000 ms this gives 5000 + 3600 = 8600.
        GameConfig::gameLogic->maintenance("ただいまメンテナンス中です。", time.now() / 1000 + 3600);
        look("system-maintenance");
        quit();
    }

    // Set in SetUp and passed to play and load, and to the server side edits in earth.
    std::string account;
    /// By their place in the registry, which stays from launch to launch.
    std::set<int> shownEntries;
    // Names of missing pictures that have already failed the test, kept for the whole tour.
    std::set<std::string, std::less<>> reported;
};

// The order of the tour follows from what each part leaves behind. The hidden recipe's window
// comes first and covers home until it is closed, levelUps and ending finish on screens that are
// left only by quitting, and the new player comes last because the data folder is removed for it.
TEST_F(EveryScreenTest, EachScreenShowsWholeAndWithinBudget) {
    play(account);
    waitFor("海の大鳥居のレシピ");
    look("hidden-recipe");
    tap("CommonBtClose");
    look("home");
    mailAndItemBox();
    forum();
    bar();
    labo();
    shop();
    myHome();
    ship();
    unopened();
    levelUps();
    quit();
    play(account);
    ending();
    quit();
    earth();
    quit();

    // Unlike play, this leaves the client at its first picture, so the splash can still be seen.
    load(account);
    look("splash");
    quit();
    // No account is named, so the client goes by what the earlier launches left in its data
    // folder. The last launch relies on the same rule with that folder removed.
    play();
    systemScreens();

    // A new player: the prologue runs.
    std::filesystem::remove_all(setup.dataFolder);
    play();
    look("prologue");

    // Counts in the same way as look does. The number goes up inside the condition, so it advances
    // for screens that were seen as well as for those that were not.
    int entry = 0;
    PageManager::forEachScreen([&](DisplayObject& screen) {
        if (!shownEntries.contains(entry++)) {
            ADD_FAILURE() << "never shown: " << support::Screen::typeOf(screen);
        }
    });
}

} // namespace
} // namespace game
