/*
 * Plays the game through a test driver and checks what lies over or around its ordinary pages:
 * alerts, the account handover, the web view, the debug displays, the splash and the header.
 * Accounts, device and switches are prepared before the game starts; then the tests tap, wait, and
 * read the screen, the host or the recorded server calls. Replies prepared on the link must be in
 * place before the call they are meant for. The main view's touchable flag recurs as the measure
 * of whether a window holds the input or has given it back.
 */
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/DebugWindow.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemAccount.h"
#include "game/view/systemui/WebView.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "platform/clip/Clip.h"
#include "platform/controls/TextArea.h"
#include "platform/host/Host.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"
#include "support/Pixels.h"

namespace game {
namespace {

using support::containing;
using support::Screen;

constexpr std::string_view EXIT_QUESTION = "Talvessaを終了します。\nよろしいですか？";

class SystemScreenTest : public support::PlayTest {
protected:
    // Dereferences MainView::instance, so it can be asked only once the game has built its main
    // view.
    static bool touchable() { return MainView::instance->get_touchable(); }
};

TEST_F(SystemScreenTest, TheExitQuestionNeverTakesAPendingChoiceAway) {
    // Every test here that sends the back key chooses Android first, and does so before the game
    // starts.
    setup.device = Device::ANDROID;
    play(accounts.finishedTutorial());
    send(platform::Host::BACK_KEY);
    waitFor(std::string(EXIT_QUESTION));
    screenshot("exit-question");
    EXPECT_FALSE(touchable());
    tap("CANCEL_BT");
    wait(100);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(touchable());

    // Over a retry alert the back key changes nothing: the queue waits for that alert's answer.
    link.failNext("getFriendData");
    GameConfig::transmission->friendServiceGetFriendData(unowned([](const ServiceResult&) { return true; }));
    waitFor("RETRY_BT");
    // The text is kept before the key press so that the comparison shows whether the retry alert
    // was replaced or altered. The check on RETRY_BT then shows that nothing has come to lie over
    // it.
    const std::string alert = alertText();
    send(platform::Host::BACK_KEY);
    wait(100);
    EXPECT_EQ(alertText(), alert);
    EXPECT_TRUE(canTap("RETRY_BT"));
    tap("RETRY_BT");
    settle();
    EXPECT_EQ(alertText(), "");

    // Over a maintenance notice the question comes and goes, and the notice stays.
    const Value notice = Value::record({{"isMaintenance", 1}, {"text", "点検中です"}, {"endDate", 0}});
    link.replaceNext("", Value::record({{"result", false}, {"maintenance", notice}}));
    GameConfig::transmission->friendServiceGetFriendData(unowned([](const ServiceResult&) { return true; }));
    waitFor(containing("点検中です"));
    send(platform::Host::BACK_KEY);
    waitFor(std::string(EXIT_QUESTION));
    screenshot("exit-question-over-maintenance");
    tap("CANCEL_BT");
    wait(100);
    // Both checks are needed: the notice must still be seen, and the absence of CANCEL_BT, the
    // question's own button, shows that it was the question that closed.
    EXPECT_TRUE(sees(containing("点検中です")));
    EXPECT_FALSE(sees("CANCEL_BT"));
    screenshot("maintenance-after-question");
}

TEST_F(SystemScreenTest, OnIosARetryStandsAloneInTheMiddleAndAPlainMessageHasItsOk) {
    setup.device = Device::IOS;
    play(accounts.finishedTutorial());
    link.failNext("getFriendData");
    GameConfig::transmission->friendServiceGetFriendData(unowned([](const ServiceResult&) { return true; }));
    waitFor("RETRY_BT");
    screenshot("ios-retry");
    EXPECT_FALSE(sees("END_BT"));
    // With a tolerance of 1, centres from 359 to 361 pass. A button still laid out beside a second
    // one would fall outside that range.
    EXPECT_NEAR(areaOf("RETRY_BT").center().x, 360, 1);
    tap("RETRY_BT");
    settle();
    // One call is the failed one, the other its repetition by RETRY_BT.
    EXPECT_EQ(link.count("getFriendData"), 2);

    link.refuseNext("getFriendData", "もういちどどうぞ");
    GameConfig::transmission->friendServiceGetFriendData(unowned([](const ServiceResult& answer) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }));
    // The refusal was given without a line break, but the alert ends its text with one, so the
    // expected text needs it.
    waitFor("もういちどどうぞ\n");
    screenshot("ios-message");
    EXPECT_NEAR(areaOf("OK_BT").center().x, 360, 1);
    EXPECT_FALSE(touchable());
    tap("OK_BT");
    EXPECT_TRUE(touchable());
    EXPECT_EQ(alertText(), "");
}

TEST_F(SystemScreenTest, OkOfTheExitQuestionEndsTheGame) {
    setup.device = Device::ANDROID;
    play(accounts.finishedTutorial());
    send(platform::Host::BACK_KEY);
    tap("OK_BT");
    wait(100);
    EXPECT_TRUE(host().get_hasExited());
}

TEST_F(SystemScreenTest, TheHandoverCopiesPastesAndGivesTheTouchesBackOnCancel) {
    // The two accounts carry different names, so that the name on the screen at the end tells
    // whose game was started.
    const std::string mine = accounts.finishedTutorial("わたし");
    const std::string other = accounts.finishedTutorial("あなた");
    play(mine);

    GameConfig::systemAccount->open();
    waitFor(mine);
    screenshot("handover");
    EXPECT_FALSE(touchable());
    tap("GUID_COPY");
    EXPECT_EQ(host().get_clipboard(), mine);
    // The clipboard still holds the player's own guid from the copy. Unless it is emptied, the
    // paste would put the same guid back and the next check would prove nothing.
    host().set_clipboard("");
    tap("GUID_PASTE");
    // The open window shows the guid in two texts. Had the empty clipboard been pasted over one of
    // them, the count would fall to 1.
    EXPECT_EQ(countOf(mine), 2) << "an empty clipboard pastes nothing";
    tap("GUID_CANCEL");
    EXPECT_TRUE(touchable());
    EXPECT_EQ(guid(), mine);

    GameConfig::systemAccount->open();
    host().set_clipboard(other);
    tap("GUID_PASTE");
    screenshot("handover-pasted");
    tap("GUID_OK");
    EXPECT_FALSE(touchable()) << "refused until the new splash has closed";
    waitForStartButton();
    // The start of the game already logged in with the first guid, so it is the last login that
    // must carry the pasted one.
    EXPECT_EQ(link.last("login").guid, other);
    tap("StartBt");
    settle();
    EXPECT_TRUE(sees("あなた"));
    EXPECT_TRUE(touchable());
}

TEST_F(SystemScreenTest, EveryTextOfTheHandoverReadsAgainstWhatLiesBeneathIt) {
    const std::string mine = accounts.finishedTutorial();
    play(mine);
    GameConfig::systemAccount->open();
    waitFor(mine);
    const Picture shown = host().screenshot();
    const auto isHandoverText = [](Screen::Object& object) {
        if (dynamic_cast<TextField*>(&object) == nullptr) {
            return false;
        }
        // Climbs the parents until it meets the handover window or runs out of them. Texts of the
        // page beneath never meet the window and are left out, though they are on the screen at
        // the same time.
        for (const DisplayObject* above = object.get_parent(); above != nullptr; above = above->get_parent()) {
            if (above == GameConfig::systemAccount.get()) {
                return true;
            }
        }
        return false;
    };
    const auto texts = screen().find(isHandoverText);
    EXPECT_EQ(texts.size(), 5) << "three labels and two guids";
    for (const Screen::Sight& sight : texts) {
        const auto& text = static_cast<const TextField&>(*sight.object);
        // The text's own colour is compared with the median luminance of its area in the picture.
        // The median stands for the background as long as the glyphs cover less than half of that
        // area. The cast above holds because isHandoverText lets only text fields through.
        EXPECT_GE(support::contrast(support::luminance(text.get_color()), support::medianLuminance(shown, sight.area)),
                  4.5)
            << text.get_text();
    }
}

TEST_F(SystemScreenTest, TheDeveloperStarterChoosesTheResolutionAndAnAccountBeforeStarting) {
    settings.switches.viewTestMode = true;
    const std::string account = accounts.finishedTutorial();
    launch(account);
    waitFor("SYSTEM_LOW");
    screenshot("developer-starter");
    EXPECT_EQ(link.count(""), 0) << "nothing starts before START";
    tap("SYSTEM_LOW");
    tap("SYSTEM_HIGH");
    tap("SYSTEM_LOW");
    // The taps went low, high, low, so this value also shows that a choice can be changed back and
    // that the last one counts.
    EXPECT_DOUBLE_EQ(GameConfig::DISPLAY_SCALE, 0.5);

    tap("GUID");
    EXPECT_FALSE(sees("GUID"));
    screenshot("developer-handover");
    tap("GUID_CANCEL");
    EXPECT_TRUE(sees("GUID"));

    tap("START");
    waitForStartButton();
    EXPECT_FALSE(sees("SYSTEM_LOW"));
    EXPECT_EQ(link.last("login").guid, account);
    EXPECT_TRUE(sees(containing("VER ")));
    EXPECT_TRUE(sees(containing("SCALE:")));
    screenshot("developer-start-button");
}

TEST_F(SystemScreenTest, TheDebugWindowHoldsTheLogAndGivesTheTouchesBack) {
    settings.switches.showDebugWindow = true;
    play(accounts.finishedTutorial());
    DebugWindow::set_text("いちばん新しい記録");
    tap("BATCH_BT");
    EXPECT_FALSE(touchable());
    // Only the beginning is compared, because older entries may follow the newest one in the log.
    EXPECT_THAT(GameConfig::debugWindow->get_text(), testing::StartsWith("いちばん新しい記録"));
    screenshot("debug-window");
    tap("CANCEL_BT");
    // CANCEL_BT empties the log but leaves the window open. That is why the next text can be
    // compared as a whole, and why END_BT is still needed to close the window.
    EXPECT_EQ(GameConfig::debugWindow->get_text(), "");
    DebugWindow::set_text("ひとつだけ");
    EXPECT_EQ(GameConfig::debugWindow->get_text(), "ひとつだけ");
    tap("END_BT");
    EXPECT_TRUE(touchable());
    EXPECT_TRUE(canTap("BATCH_BT"));
    EXPECT_TRUE(canTap("BasicBtMail"));
}

TEST_F(SystemScreenTest, TheDebugModeShowsTheClocksUnderTheHeaderWithoutTakingTouches) {
    settings.switches.debugMode = true;
    play(accounts.finishedTutorial());
    wait(100);
    screenshot("debug-clocks");
    EXPECT_TRUE(sees(containing("スマホのTime:2025年06月10日12時")));
    EXPECT_TRUE(sees(containing("ログインTime:2025年06月10日")));
    EXPECT_TRUE(sees(containing("ローカルTime:")));
    EXPECT_TRUE(canTap("HomeTopBtShop01"));
}

TEST_F(SystemScreenTest, TheWebViewGivesWayToAnAlertAndComesBackAfterTheExitQuestion) {
    setup.device = Device::ANDROID;
    play(accounts.finishedTutorial());
    WebView& web = *GameConfig::webView;
    const std::string address = "https://www.talvessa.example/news";
    web.setUrl(address);
    wait(100);
    screenshot("web-view");
    EXPECT_TRUE(canTap("BACK"));
    EXPECT_TRUE(sees(address));

    send(platform::Host::BACK_KEY);
    waitFor(std::string(EXIT_QUESTION));
    EXPECT_FALSE(sees(address)) << "the alert hides the web view";
    tap("CANCEL_BT");
    waitFor(address);

    // Hiding keeps the address, so show brings the page back. BACK below drops it, and the same
    // call to show then has no effect.
    web.hedden();
    EXPECT_FALSE(sees(address));
    web.show();
    EXPECT_TRUE(sees(address)) << "shown again, loaded afresh";

    tap("BACK");
    EXPECT_FALSE(sees(address));
    web.show();
    EXPECT_FALSE(sees(address)) << "after BACK there is nothing to show again";
    EXPECT_FALSE(sees("BACK"));
}

TEST_F(SystemScreenTest, ATapOnTheLogoAfterLoadingStartsThePrologueWhichAloneDrivesTheMovie) {
    launch();
    // The pointer is tested before the flag because the splash may not exist yet when the polling
    // starts.
    waitUntil("the end of loading", [] { return GameConfig::splash && GameConfig::splash->isLoadingEnd; });
    screenshot("splash-logo");
    ASSERT_FALSE(sees("StartBt")) << "the logo still shows";
    tapAt({360, 640});
    // Past the logo's two seconds the title must not come up and take the movie back to its own frames.
    int lowestFrame = 1000;
    // Sixty rounds of 50 ms look at every clip on the screen. Keeping the minimum means that a
    // single jump to an early frame fails the test, even if the movie has moved on again by the
    // end.
    for (double waited = 0; waited < 3000; waited += 50) {
        wait(50);
        for (const auto& sight :
             screen().find([](Screen::Object& object) { return dynamic_cast<Clip*>(&object) != nullptr; })) {
            lowestFrame = std::min(lowestFrame, static_cast<Clip&>(*sight.object).get_currentFrame());
        }
    }
    EXPECT_GE(lowestFrame, 80);
    EXPECT_FALSE(sees("StartBt"));
    EXPECT_TRUE(sees("PROLOGUE"));
    screenshot("prologue");
    // The splash leaving its parent marks the end of the prologue. The object itself is still held
    // by GameConfig, so it can be asked for its parent.
    waitUntil(
        "the end of the prologue", [] { return !GameConfig::splash->get_parent(); }, 120'000);
    wait(3500);
    screenshot("prologue-ended");
}

TEST_F(SystemScreenTest, TheHeaderLeavesOutAGaugeWithoutMaximumAndASeasonWithoutPicture) {
    // The edit is registered before play because the status is fetched while the game starts.
    link.editNext("getPlayerStatus",
                  [](Value& answer) { answer.edit("player_status").set("ps_staminamax", 0).set("season_id", 7); });
    play(accounts.finishedTutorial());
    EXPECT_FALSE(sees("BasicEnergyBar"));
    EXPECT_FALSE(sees(containing("BasicSeasonIcon")));
    // The number stays although its bar is left out, so a maximum of 0 reads as "/0".
    EXPECT_TRUE(sees("/0"));
    screenshot("header-without-gauge");
}

} // namespace
} // namespace game
