#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HiddenRecipeOpen.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/LaboSynthesisComplete.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/tutorial/ArrowMc.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

/// A player at the last lesson, which shows how a star symbol is made, who goes on to make the twenty symbols one
/// after another, by touches alone, and follows the god's story from the first symbol to the last, through the
/// level-ups and the ending.
class TwentySymbolsTest : public support::PlayTest {
protected:
    static Tutorial& tutorial() { return *GameConfig::tutorial; }
    static bool isSubPage(const Ref<PageSubBase>& page) { return MainView::instance->nowSubPage.get() == page.get(); }
    static bool isPage(const Ref<PageBase>& page) { return MainView::instance->nowPage.get() == page.get(); }

    std::string symbolName(int number) { return gameServer.get_master().items.at(server::symbolId(number)).name; }
    std::string words(int id) { return gameServer.get_master().texts.at(id); }

    /// What the frame says, or nothing while it is hidden.
    static std::string message() {
        const MessageFrame& frame = *tutorial().messageFrame;
        return frame.get_visible() ? frame.textField->get_text() : "";
    }

    /// The recipes of the twenty symbols with what one synthesis of each takes, as if bought and gathered, on wheels
    /// that always succeed. The hidden recipes are handed over later, one at a time, since the home page announces
    /// each of them once the player has it.
    std::string preparedAccount() {
        const std::string account = accounts.atProgress(1201);
        for (int number = 1; number <= server::SYMBOL_COUNT; ++number) {
            const int recipe = recipeOf(number);
            accounts.giveRecipe(account, recipe, 1);
            accounts.edit(account, [&](server::Player& player) {
                player.wheels[recipe] = std::vector<int>(360, server::SUCCESS);
                if (isHidden(number)) {
                    player.recipes.erase(recipe);
                }
            });
        }
        return account;
    }

    static int recipeOf(int symbol) { return server::recipeIdOf(server::symbolId(symbol)); }
    bool isHidden(int symbol) { return gameServer.get_master().recipes.at(recipeOf(symbol)).hidden; }

    /// A hidden recipe, bought meanwhile. The own home reads the player's status afresh, recipes included.
    void buyHiddenRecipe(int symbol) {
        accounts.edit(guid(), [&](server::Player& player) { player.recipes.insert(recipeOf(symbol)); });
    }

    /// A notice of a hidden recipe that the home page has opened is read and closed.
    void closeNotice() {
        settle();
        if (isSubPage(PageManager::hiddenRecipeOpne)) {
            screenshot("symbols-hidden-recipe-" + std::to_string(++notices));
            tap(Target("CommonBtClose").within(PageManager::hiddenRecipeOpne));
            settle();
        }
    }

    /// From the home page to the laboratory, round the wheel, and home again.
    void makeSymbol(int number) {
        tap(PageManager::zevudize->laboBt);
        waitFor("CommonBtGoBack");
        settle();
        const Target row = Target(symbolName(number)).within(PageManager::laboList);
        scrollTo(row);
        tap(row);
        synthesise(number);
    }

    /// From the symbol's recipe, round the wheel, and home again.
    void synthesise(int number) {
        waitFor("LaboTopBtEvolution");
        tap("LaboTopBtEvolution");
        waitForCall("getRoulette", number);
        settle();
        tap("LaboTopBtStartEvolution");
        waitForCall("executeSynthesis", number);
        waitFor("CommonBtOk");
        settle();
        if (number == 1) {
            screenshot("symbols-made-first");
        }
        EXPECT_TRUE(sees(Target("個できました。").within(PageManager::laboSynthesisComplete)));
        EXPECT_TRUE(player().found.contains(server::symbolId(number)));
        tap("CommonBtOk");
        waitFor("LaboTopLabelTitle");
        settle();
        tap("CommonBtGoBack");
        waitUntil("the home page", [] { return isPage(PageManager::home); });
        closeNotice();
    }

    /// The last lesson's words, which a tap moves on from.
    void listen(int step, int text) {
        waitUntil("the lesson's step " + std::to_string(step),
                  [&] { return tutorial().step == step && !message().empty() && tutorial().isEventHandler; });
        settle();
        look(text);
        screenshot("symbols-lesson-" + std::to_string(text));
        tapAt({360, 640});
    }

    /// A lesson's step that the arrow shows the way on from.
    void follow(int step, const Target& target) {
        waitUntil("the arrow of the lesson's step " + std::to_string(step),
                  [&] { return tutorial().step == step && tutorial().arrow->get_isShown(); });
        settle();
        screenshot("symbols-lesson-step-" + std::to_string(step));
        tap(target);
    }

    /// Waits for the god's message `id`, checks what it says and that it fits its frame, and taps it away.
    void read(int id) {
        waitUntil("the god's message " + std::to_string(id),
                  [&] { return tutorial().step == id && !message().empty() && tutorial().isEventHandler; });
        settle();
        look(id);
        EXPECT_EQ(tutorial().maskPlate->get_alpha(), 0) << "the page beneath stays in view";
        screenshot("symbols-god-" + std::to_string(id));
        said.push_back(id);
        tapAt({360, 640});
    }

    /// A message that waits for the planet's level-up screen rather than for a tap.
    void readWithoutTap(int id) {
        waitUntil("the god's message " + std::to_string(id), [&] { return tutorial().step == id; });
        look(id);
        EXPECT_FALSE(tutorial().isEventHandler);
        EXPECT_FALSE(tutorial().maskPlate->get_isShown());
        screenshot("symbols-god-" + std::to_string(id));
        said.push_back(id);
    }

    void look(int id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(message(), words(id));
        const platform::Rectangle frame = areaOf("TutorialMessageFrameBlue");
        const platform::Rectangle text = areaOf(tutorial().messageFrame->textField);
        EXPECT_GE(text.x, frame.x);
        EXPECT_GE(text.y, frame.y);
        EXPECT_LE(text.right(), frame.right());
        EXPECT_LE(text.bottom(), frame.bottom()) << "the words run out of the frame";
        EXPECT_TRUE(screen().textsOffStage().empty());
    }

    /// After a chain's last tap the frame is gone and the own home's menu is back.
    void expectChainOver() {
        settle();
        EXPECT_EQ(message(), "");
        EXPECT_FALSE(tutorial().maskPlate->get_isShown());
        EXPECT_TRUE(canTap("MyHomeTopBtFriend"));
    }

    void visitMyHome() {
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the own home", [] { return isPage(PageManager::myHome); });
    }

    void leaveMyHome() {
        tap(Target("CommonBtGoBack").within(PageManager::myHome));
        waitUntil("the home page", [] { return isPage(PageManager::home); });
        closeNotice();
    }

    /// The area level-up screen for `level`, looked at once its pieces have landed, and closed.
    void celebrateArea(int level) {
        waitUntil("the area level-up to " + std::to_string(level), [] { return isSubPage(PageManager::levelUp); });
        wait(5000);
        screenshot("symbols-area-level-" + std::to_string(level));
        const std::string stage = gameServer.get_master().stages.at(level).name;
        EXPECT_TRUE(sees("『" + stage + "』が開放されました。"));
        EXPECT_TRUE(sees("『" + stage + "』で新たなレシピの販売開始！"));
        EXPECT_TRUE(screen().textsOffStage().empty());
        EXPECT_EQ(GameConfig::userData->status->openStageStatusLevel, level);
        tap(Target("CommonBtClose").within(PageManager::levelUp));
        settle();
        EXPECT_TRUE(PageManager::home->ranking->get_visible());
    }

    /// The planet level-up screen, which the god's message `waiting` waits for and whose loop brings the next one.
    void celebratePlanet(int waiting, int level) {
        readWithoutTap(waiting);
        waitUntil("the planet level-up", [] { return isSubPage(PageManager::zevudizeLevelUp); });
        waitUntil("the home page", [] { return isPage(PageManager::home); });
        waitUntil("the level-up's loop", [=] { return tutorial().step == waiting + 1; });
        screenshot("symbols-planet-level-" + std::to_string(level));
        EXPECT_TRUE(sees("HomeTopBtBar0" + std::to_string(level))) << "the planet has grown";
    }

    /// The closing words, the staff roll to its end, and back home.
    void watchTheEnding() {
        waitUntil("the ending", [] { return isPage(PageManager::ending); });
        waitForCall("getClearRanking");
        // The page and its words fade in; only then does a tap start the roll.
        wait(6000);
        screenshot("symbols-ending-words");
        EXPECT_TRUE(sees(words(90001)));
        EXPECT_EQ(PageManager::basic->get_alpha(), 0);
        tapAt({360, 640});
        wait(20'000);
        screenshot("symbols-ending-roll");
        // A held finger speeds the roll up; let go, it rolls on to its end and waits there for a last tap.
        hold(PageManager::ending, 8000);
        waitFor("あなた", 60'000);
        wait(5000);
        screenshot("symbols-ending-ranking");
        EXPECT_TRUE(sees("クリアしてくれた皆様"));
        EXPECT_TRUE(sees(Target("テスト").within(PageManager::ending)));
        std::optional<platform::Rectangle> logo;
        waitUntil(
            "the roll's end",
            [&] {
                const auto seen = screen().find(Target("EndingLogo02"));
                const bool still = !seen.empty() && logo == seen.front().area;
                logo = seen.empty() ? std::nullopt : std::optional(seen.front().area);
                return still;
            },
            120'000);
        wait(3000);
        screenshot("symbols-ending-roll-end");
        EXPECT_TRUE(sees("Thank you for Playing!!"));
        EXPECT_EQ(areaOf("EndingLogo02"), *logo) << "the roll stays where it stopped";
        EXPECT_TRUE(isPage(PageManager::ending)) << "nothing but a tap ends the roll";
        EXPECT_EQ(PageManager::basic->get_alpha(), 0);
        tapAt({360, 640});
        waitUntil("the home page", [] { return isPage(PageManager::home); });
        EXPECT_EQ(tutorial().step, 10811);
    }

    std::vector<int> said;
    int notices = 0;
};

TEST_F(TwentySymbolsTest, TheGodTellsTheWholeStoryAsTheSymbolsAreMade) {
    play(preparedAccount());

    // The last lesson looks at the first symbol's recipe and its materials, and leaves the player there.
    listen(TutorialStep::MAKE_SYMBOL, 1201);
    follow(TutorialStep::MAKE_SYMBOL_GOLABO, PageManager::zevudize->laboBt);
    follow(TutorialStep::MAKE_SYMBOL_CHECK_SYMBOL, Target(symbolName(1)).within(PageManager::laboList));
    listen(TutorialStep::MAKE_SYMBOL_SHOW_DETAIL, 1202);
    follow(TutorialStep::MAKE_SYMBOL_CHECK_ITEM01, containing("鉄のボルト"));
    listen(TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM01, 1203);
    follow(TutorialStep::MAKE_SYMBOL_RETURN01, "LaboTopBtBack");
    follow(TutorialStep::MAKE_SYMBOL_CHECK_ITEM02, containing("まちのランプ"));
    listen(TutorialStep::MAKE_SYMBOL_CONFIRM_ITEM02, 1204);
    follow(TutorialStep::MAKE_SYMBOL_RETURN02, "LaboTopBtBack");
    listen(TutorialStep::MAKE_SYMBOL03, 1205);
    listen(TutorialStep::MAKE_SYMBOL04, 1206);
    waitUntil("the lessons' end", [] { return tutorial().step == TutorialStep::MAKE_SYMBOL_COMPLETE; });
    settle();
    EXPECT_EQ(player().progress, 1299);
    EXPECT_FALSE(tutorial().maskPlate->get_isShown());

    // The first symbol is made at once, and greeted on the home page; the greeting leads to the own home.
    synthesise(1);
    read(10001);
    waitUntil("the own home", [] { return isPage(PageManager::myHome); });
    read(10101);
    expectChainOver();
    leaveMyHome();

    makeSymbol(2);
    visitMyHome();
    read(10201);
    read(10202);
    expectChainOver();
    EXPECT_EQ(player().areaLevel, 2);
    leaveMyHome();
    celebrateArea(2);

    makeSymbol(3);
    visitMyHome();
    read(10301);
    expectChainOver();
    leaveMyHome();

    // The fourth wakes the planet: the story moves to the home page and waits for the planet to grow.
    makeSymbol(4);
    visitMyHome();
    read(10401);
    celebratePlanet(10402, 2);
    for (const int id : {10403, 10404, 10405, 10406}) {
        read(id);
    }
    celebrateArea(3);
    EXPECT_FALSE(isSubPage(PageManager::zevudizeLevelUp));

    makeSymbol(5);
    visitMyHome();
    read(10501);
    read(10502);
    expectChainOver();
    leaveMyHome();

    makeSymbol(6);
    visitMyHome();
    for (const int id : {10601, 10602, 10603, 10604}) {
        read(id);
    }
    expectChainOver();
    leaveMyHome();
    celebrateArea(4);

    makeSymbol(7);
    visitMyHome();
    for (const int id : {10701, 10702, 10703}) {
        read(id);
    }
    expectChainOver();
    leaveMyHome();

    // The eighth brings the planet's last growth and the ending.
    makeSymbol(8);
    visitMyHome();
    read(10801);
    read(10802);
    celebratePlanet(10803, 3);
    for (const int id : {10804, 10805, 10806, 10807, 10808, 10809}) {
        read(id);
    }
    watchTheEnding();
    celebrateArea(5);
    EXPECT_EQ(player().progress, 10811);

    // The story goes on with one message a symbol, three for the sea gate.
    struct Later {
        int symbol;
        std::vector<int> chain;
    };
    const Later later[] = {
        {9, {10901}},  {10, {11001}}, {11, {11101, 11102, 11103}},
        {12, {11201}}, {13, {11301}}, {14, {11401}},
        {15, {11701}}, {16, {11801}}, {17, {11901}},
        {18, {11601}}, {19, {11501}}, {20, {12001}},
    };
    for (const auto& [number, chain] : later) {
        SCOPED_TRACE(number);
        makeSymbol(number);
        if (number < server::SYMBOL_COUNT && isHidden(number + 1)) {
            buyHiddenRecipe(number + 1);
        }
        visitMyHome();
        for (const int id : chain) {
            read(id);
        }
        expectChainOver();
        leaveMyHome();
    }
    closeNotice();
    screenshot("symbols-home-at-last");

    const std::vector<int> story = {10001, 10101, 10201, 10202, 10301, 10401, 10402, 10403, 10404, 10405, 10406,
                                    10501, 10502, 10601, 10602, 10603, 10604, 10701, 10702, 10703, 10801, 10802,
                                    10803, 10804, 10805, 10806, 10807, 10808, 10809, 10901, 11001, 11101, 11102,
                                    11103, 11201, 11301, 11401, 11701, 11801, 11901, 11601, 11501, 12001};
    EXPECT_EQ(said, story);
    const server::Player finished = player();
    for (int number = 1; number <= server::SYMBOL_COUNT; ++number) {
        EXPECT_TRUE(finished.found.contains(server::symbolId(number))) << number;
    }
    EXPECT_EQ(finished.areaLevel, 5);
    EXPECT_EQ(finished.planetLevel, 3);
    EXPECT_TRUE(finished.sawEnding);
    EXPECT_EQ(finished.progress, 12001);
    EXPECT_EQ(PageManager::basic->get_alpha(), 1);
    expectClientEqualsServer();
}

} // namespace
} // namespace game
