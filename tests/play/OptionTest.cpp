/*
 * Plays the options page, the name form and the level-up's share buttons by taps and drags, and
 * compares what the player sees with what the game keeps and sends. The effect of a tap is looked
 * for on the screen, in the calls recorded by `link`, in the account held by `accounts`, in the
 * shared object and in the addresses handed to the host. Tests of the options page reach it with
 * openOptions() after play(). A refusal has to be arranged with refuseNext() before the tap that
 * is to meet it.
 */
#include "game/component/button/SimpleButton.h"
#include "game/component/slider/OptionSlider.h"
#include "game/component/text/TextBox.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/myhome/AnimationButton.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/myhome/NameInput.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/myhome/RenameForm.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/clip/Clip.h"
#include "platform/controls/Slider.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using support::Target;

class OptionTest : public support::PlayTest {
protected:
    // Expects the game to stand at home. The wait for `mc` keeps the tap on the menu from coming
    // before the page has its figure.
    void openOptions() {
        tap(PageManager::zevudize->myhomeBt);
        waitUntil("the home", [] { return PageManager::myHome->god->mc != nullptr; });
        settle();
        tap("MyHomeTopBtOption");
        settle();
    }

    // The list grows over a test, so later checks look at its last entry instead of the whole.
    std::vector<std::string> opened() { return host().get_openedAddresses(); }
    // Reads the shared object itself, where volumes run to 100; the sound manager holds fractions,
    // so 29 here is 0.29 there.
    static double stored(std::string_view key) { return GameConfig::shared_obj->get(key).toNumber(); }
};

TEST_F(OptionTest, ANameIsCutToFourUnitsAndShownEverywhere) {
    const std::string account = accounts.finishedTutorial("テスト");
    play(account);
    openOptions();
    screenshot("option-top");
    tap("OptionTopBtReName");
    EXPECT_FALSE(sees("OptionTopBtHelp"));
    EXPECT_FALSE(canTap("CommonBtGoBack")) << "renaming has no way back";
    tap("OptionReNameFrame");
    clearText();
    EXPECT_FALSE(canTap("CommonBtOk")) << "an empty name cannot be sent";
    type("ほしのこども");

    // One refusal is queued, so the first OK fails and the second, with nothing typed in between,
    // succeeds.
    link.refuseNext("editPlayerName", "その名前は使えません");
    tap("CommonBtOk");
    settle();
    waitFor("その名前は使えません");
    screenshot("option-rename-refused");
    // Six characters were typed and four arrive, so the cut is made before the name is sent.
    EXPECT_EQ(link.last("editPlayerName").parameters[0].toText(), "ほしのこ");
    EXPECT_TRUE(alertText().empty()) << "a refusal is shown on the page";

    tap("CommonBtOk");
    settle();
    EXPECT_TRUE(sees("OptionTopBtHelp"));
    EXPECT_EQ(GameConfig::userData->status->pname, "ほしのこ");
    EXPECT_TRUE(sees("ほしのこ")) << "the header";
    EXPECT_EQ(accounts.load(account).name, "ほしのこ");
    // Both texts are looked up within the header, since the name may also stand on the options
    // page.
    EXPECT_LE(areaOf(Target("ほしのこ").within(PageManager::basic)).right(),
              areaOf(Target(containing("(ID:")).within(PageManager::basic)).x)
        << "the longer name pushes the player ID along";

    // Entering again clears the error and brings the current name.
    tap("OptionTopBtReName");
    EXPECT_FALSE(sees("その名前は使えません"));
    EXPECT_EQ(PageManager::option->renameForm->errorText->get_text(), "");

    // After a restart the name can no longer come from the running game's memory.
    relaunch();
    play();
    EXPECT_EQ(GameConfig::userData->status->pname, "ほしのこ");
    EXPECT_TRUE(sees("ほしのこ"));
}

TEST_F(OptionTest, VolumesAreKeptAndOpeningTheOptionsChangesNone) {
    play(accounts.finishedTutorial());
    GameConfig::shared_obj->set("bgm", 29);
    GameConfig::shared_obj->set("se", 57);
    // The values must be flushed before the relaunch, which is what makes the game start with
    // them.
    GameConfig::shared_obj->flush();
    relaunch();
    play();
    openOptions();
    // Placing the sliders at the stored volumes must not write a changed volume back.
    EXPECT_EQ(stored("bgm"), 29);
    EXPECT_EQ(stored("se"), 57);

    const int samples = timesPlayed("SE_GET_NORMAL");
    const auto track = areaOf(PageManager::option->seSlider->slider);
    // The drag starts at 57% of the track's width, where a volume of 57 puts the knob, and ends 2
    // points from the left edge.
    drag({track.x + track.width * 0.57, track.y + track.height / 2}, {track.x + 2, track.y + track.height / 2}, 300);
    settle();
    EXPECT_LT(stored("se"), 57);
    EXPECT_EQ(timesPlayed("SE_GET_NORMAL"), samples + 1) << "one sample, when the finger lets go";
    // Kept for the check after the restart, because the exact volume depends on the width of the
    // track.
    const double se = stored("se");

    relaunch();
    play();
    EXPECT_DOUBLE_EQ(GameConfig::soundManager->nowSeVolume, se / 100);
    // The music slider was not dragged, so its 29 must have survived the change of the other
    // volume.
    EXPECT_DOUBLE_EQ(GameConfig::soundManager->nowBgmVolume, 0.29);
}

TEST_F(OptionTest, HelpCreditsAndLinksOpenFromTheTopAndReturnToIt) {
    play(accounts.finishedTutorial());
    openOptions();
    tap("利用規約");
    tap("プライバシーポリシー");
    tap("資金決済法に基づく表示");
    EXPECT_THAT(opened(), testing::ElementsAre("https://www.talvessa.example/service/talvessa/rules.html",
                                               "https://www.talvessa.example/service/talvessa/privacypolicy.html",
                                               "https://www.talvessa.example/service/talvessa/shikin.html"));

    tap("OptionTopBtHelp");
    waitFor("1/6");
    EXPECT_FALSE(canTap("EarthRouteLeft"));
    screenshot("option-help");
    // Five taps lead from page 1 to page 6; waiting for each number keeps a tap from falling into
    // the turn before it.
    for (int page = 2; page <= 6; ++page) {
        tap("EarthRouteRight");
        waitFor(std::to_string(page) + "/6");
    }
    EXPECT_FALSE(canTap("EarthRouteRight"));
    EXPECT_EQ(countOf("OptionHelp06"), 1);
    EXPECT_EQ(countOf("OptionHelp05"), 0);
    tap("詳しいQ&Aを見る");
    EXPECT_EQ(opened().back(), "https://www.talvessa.example/service/talvessa/qa.html");
    tap("CommonBtClose");
    EXPECT_TRUE(sees("OptionTopBtHelp"));
    // Help was closed on page 6 and has to open on page 1 again.
    tap("OptionTopBtHelp");
    waitFor("1/6");
    tap("CommonBtClose");

    // Without this, an earlier getClearRanking could satisfy the wait below before the credits
    // have asked for theirs.
    link.forgetCalls();
    tap("OptionCreditLabelCredit");
    waitForCall("getClearRanking");
    settle();
    screenshot("option-credits");
    EXPECT_FALSE(sees("OptionTopBtHelp"));
    tap("CommonBtClose");
    EXPECT_TRUE(sees("OptionTopBtHelp"));

    tap("CommonBtGoBack");
    settle();
    EXPECT_TRUE(canTap("MyHomeTopBtOption")) << "the home's menu returns";
}

TEST_F(OptionTest, TheNameFormOfTheFirstLessonSendsItsPlaceholderOrACutName) {
    const std::string account = accounts.finishedTutorial("テスト");
    play(account);
    // The account has finished the tutorial, so the form is made directly instead of being reached
    // by play.
    auto form = make<NameInput>(GameConfig::tutorial.get());
    settle();
    screenshot("name-input");
    tap("OptionReNameFrame");
    EXPECT_FALSE(canTap("CommonBtOk")) << "the placeholder goes, and an empty name cannot be sent";
    // The fourth unit would split the last character, which is therefore left out whole.
    type("あいう𠮷え");
    tap("CommonBtOk");
    settle();
    EXPECT_EQ(link.last("editPlayerName").parameters[0].toText(), "あいう");
    EXPECT_FALSE(form->get_visible());
    EXPECT_EQ(GameConfig::userData->status->pname, "あいう");
    EXPECT_TRUE(sees("あいう"));
    form->dispose();

    // Untouched, the form sends its placeholder.
    auto second = make<NameInput>(GameConfig::tutorial.get());
    link.refuseNext("editPlayerName", "もう一度どうぞ");
    tap("CommonBtOk");
    waitFor("もう一度どうぞ");
    // A refusal leaves the form open for another try, whereas success hides it, as checked for the
    // first form.
    EXPECT_TRUE(second->get_visible());
    tap("CommonBtOk");
    settle();
    EXPECT_EQ(link.last("editPlayerName").parameters[0].toText(), "おなまえ");
    EXPECT_EQ(accounts.load(account).name, "おなまえ");
    second->dispose();
}

TEST_F(OptionTest, ALevelUpIsSharedAfterTheServerHasAgreed) {
    play(accounts.finishedTutorial());
    PageManager::home->areaLevelUp(3, true);
    settle();
    // No message is given here, so the alert shows a default text, of which a part is matched.
    link.refuseNext("share");
    tap("TwitterIcon");
    waitFor(containing("だめです。"));
    tap("OK_BT");
    settle();
    // The address may be opened only after the server's answer; a refusal must leave the list
    // empty.
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(canTap("TwitterIcon")) << "a pressed button stays disabled";

    tap("FacebookIcon");
    settle();
    EXPECT_EQ(link.last("share").parameters[0].toInt(), 1);
    EXPECT_THAT(opened(), testing::ElementsAre("https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fwww."
                                               "talvessa.example%2Fservice%2Ftalvessa%2Findex.html"));

    tap("CommonBtClose");
    settle();
    // The refused Twitter button stays disabled, so a second level-up is needed to try it again.
    PageManager::home->areaLevelUp(3, true);
    settle();
    tap("TwitterIcon");
    settle();
    EXPECT_EQ(link.last("share").parameters[0].toInt(), 2);
    // The level passed to areaLevelUp() appears in the text as the 3 after "Lv" and its encoded
    // particle.
    EXPECT_EQ(opened().back(), "https://twitter.com/intent/tweet?url=https%3A%2F%2Fwww.talvessa.example%2Fservice%2F"
                               "talvessa%2Findex.html&text=Talvessa%E3%81%A7%E3%80%81Lv%E3%81%8C3%E3%81%AB%E3%81%AA"
                               "%E3%81%A3%E3%81%9F%E3%82%88%EF%BC%81%EF%BC%81%20%0A&hashtags=Talvessa");
}

} // namespace
} // namespace game
