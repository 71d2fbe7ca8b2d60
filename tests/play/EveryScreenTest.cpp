#include "game/asset/AssetLoader.h"
#include "game/core/GameConfig.h"
#include "game/model/types/ItemId.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestDetailHaveItem.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/page/PageSubBase.h"
#include "platform/clip/Clip.h"
#include "platform/base/Text.h"
#include "platform/display/DrawList.h"
#include "platform/render/Picture.h"
#include "support/Driver.h"

#include <filesystem>
#include <set>

namespace game {
namespace {

using support::containing;
using support::Target;

/// DESIGN's budget of draw calls for one screen.
constexpr int DRAW_CALL_BUDGET = 60;
/// Long enough for an opening's tweens and a list's first rows.
constexpr double SETTLE_MS = 1500;

std::filesystem::path screensFolder() {
    const char* chosen = std::getenv("TALVESSA_EVERY_SCREEN");
    return chosen != nullptr ? chosen : TALVESSA_EVERY_SCREEN_FOLDER;
}

/// Walks through the whole game as a player would, with an account that has something everywhere, and looks at each
/// screen on the way: its picture is saved, and what a player would see as broken fails the test.
class EveryScreenTest : public support::PlayTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(screensFolder());
        account = accounts.finishedTutorial("ほしのこ");
        accounts.edit(account, [](server::Player& player) {
            player.areaLevel = 5;
            player.coins = 50000;
            player.gems = 500;
        });
        for (const std::string_view item : {"ころころ石", "わき水", "こねこね粘土", "うっとりオイル", "ぶどうジュース"}) {
            accounts.giveItem(account, accounts.id(item), 3, 1);
        }
        accounts.giveItem(account, accounts.id("失敗→成功（強）"), 2);
        // Announces a hidden recipe at home.
        accounts.giveItem(account, accounts.id("神の山"), 1);
        accounts.giveRecipe(account, accounts.recipeId("うっとりオイル"), 2);
        accounts.giveSymbols(account, 3);
        accounts.giveMail(account, "ほしのおくりもの", "星からのおくりものです。", 2);
        const std::string alice = accounts.finishedTutorial("アリス");
        accounts.makeFriends(account, alice);
        accounts.sendRequest(accounts.finishedTutorial("チャド"), account);
    }

    /// Saves the screen as it stands and checks it. A roll moves its lines across the edge of the stage on purpose.
    void look(const std::string& name, bool rolling = false) {
        settle();
        wait(SETTLE_MS);
        host().screenshot().savePng(screensFolder() / (name + ".png"));
        seen.push_back(name);

        for (const std::string& picture : GameConfig::assetLoader->get_missingPictures()) {
            if (reported.insert(picture).second) {
                ADD_FAILURE() << name << ": there is no picture " << picture;
            }
        }
        const std::string glyphs = screen().missingGlyphs();
        EXPECT_EQ(glyphs, "") << name << ": the font lacks these characters";
        for (const auto& sight : rolling ? std::vector<support::Screen::Sight>() : screen().textsOffStage()) {
            const auto& area = sight.area;
            ADD_FAILURE() << name << ": \"" << support::Screen::nameOf(*sight.object) << "\" leaves the stage at ("
                          << area.x << ", " << area.y << ") " << area.width << " x " << area.height;
        }
        EXPECT_LE(host().drawList().countDrawCalls(), DRAW_CALL_BUDGET) << name;
    }

    void goBack() {
        tap("CommonBtGoBack");
        settle();
    }

    void mailAndItemBox() {
        tap("BasicBtMail");
        waitForCall("openMessageBox");
        look("mail-list");
        tap("ほしのおくりもの");
        waitFor("星からのおくりものです。");
        look("mail-detail");
        tap("CommonBtOk");
        goBack();

        const int loads = link.count("getPlayerItemBox");
        tap("BasicBtItemBox");
        waitForCall("getPlayerItemBox", loads + 1);
        for (const std::string_view tab : {"Recipe", "Card", "Tool", "Item"}) {
            tap("ShopTopTabBt" + std::string(tab));
            look("item-list-" + std::string(tab));
        }
        tap(Target("ころころ石").nth(0));
        look("item-detail");
        tap("ShopTopBtSale");
        look("item-sell");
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

    void labo() {
        tap(PageManager::zevudize->laboBt);
        waitFor("CommonBtGoBack");
        look("labo");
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
        tap("LaboTopBtStartEvolution");
        waitForCall("executeSynthesis");
        waitFor("CommonBtOk");
        look("labo-synthesis-complete");
        tap("CommonBtOk");
        waitFor("LaboTopLabelTitle");
        goBack();
    }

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
            SymbolMap::set(ItemId::SYMBOL_BASE + number, true);
        }
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        look("myhome");
        // The menu comes back when the god has told a new symbol's story.
        PageManager::myHome->buttonOn();
        waitFor("MyHomeTopBtFriend");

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
        waitFor("1/6");
        look("option-help");
        tap("CommonBtClose");
        tap("OptionCreditLabelCredit");
        waitFor("CommonBtClose");
        look("option-credit");
        tap("CommonBtClose");
        goBack();
        goBack();
    }

    void ship() {
        tap("HomeTopBtShip01");
        waitFor("MapSelecterTopLabelTitle");
        look("ship");
        goBack();
    }

    void levelUps() {
        // As the god's messages do when a symbol raises the levels.
        PageManager::home->areaLevelUp(2);
        PageManager::home->homeLvUp(2);
        MainView::instance->changePage(PageManager::home);
        waitUntil("the area level-up", [] { return MainView::instance->nowSubPage.get() == PageManager::levelUp.get(); });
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
        look("ending-message");
        tapAt({360, 640});
        wait(30000);
        look("ending-roll", true);
    }

    void earth() {
        const int stone = accounts.id("ころころ石");
        const int card = accounts.id("失敗→成功（強）");
        // A town, so that its shop is open.
        accounts.putOnStage(account, 1, 43, {stone, accounts.id("こねこね粘土"), stone, card});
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

        tap("EarthTopBtRuck");
        waitFor("ShopTopTabBtItem");
        look("rucksack");
        tap(Target("ころころ石").nth(0));
        waitFor("CommonBtOk");
        look("rucksack-detail");
        tap("CommonBtOk");
        tap("ShopTopTabBtCard");
        look("rucksack-cards");
        tap("CommonBtClose");
        settle();

        tap("EarthTopBtReturn");
        waitFor("EarthInfoLabelReturn");
        look("return-confirm");
        tap("CommonBtOk");
        waitFor("EarthCompleteLabelGetItem");
        look("return-complete");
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

    std::string account;
    std::vector<std::string> seen;
    std::set<std::string, std::less<>> reported;
};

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
    levelUps();
    ending();
    quit();
    earth();
}

} // namespace
} // namespace game
