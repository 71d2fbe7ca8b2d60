/*
 * Starts the game in many ways and follows it from login through the chain of loading calls to the
 * start button, the home or a stage. Most tests script an answer or a device first, launch, and
 * compare the names of the calls in order, as a refused answer has to cut the chain at a known
 * place. Others let time pass or send host messages to check sleep, waking, stamina and errors.
 * Calls pile up on the link across launches, so a test that compares a second chain forgets the
 * first one beforehand.
 */
#include "game/core/GameLogic.h"
#include "game/core/Starter.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemAccount.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Loop.h"
#include "platform/display/TextField.h"
#include "platform/host/Renderer.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"
#include "support/ThreadsafeDeathTests.h"

#include <algorithm>

namespace game {
namespace {

using support::containing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class StartUpTest : public support::PlayTest {
protected:
    // Compares all calls since the last forgetCalls, in strict order. Home.checkHome is taken out
    // first, wherever it stands, because it is no part of the chain.
    void expectChainAtHome() {
        auto names = link.callNames();
        std::erase(names, "Home.checkHome");
        EXPECT_THAT(names, ElementsAre("Login.login", "Home.getMasterDB", "Home.getPlayerStatus",
                                       "Tutorial.nowTutorialProgress", "Home.getPlayerStage", "Home.getPlayerItemBox",
                                       "Labo.getSynthesisList"));
    }

    // The music is the sound that is streamed. With none playing the gain counts as 0, so silence
    // and no music look the same to a caller.
    double musicGain() {
        for (const auto& sound : host().get_silentAudio().get_playing()) {
            if (sound.streamed) {
                return sound.channel->get_gain();
            }
        }
        return 0;
    }

    static int stamina() { return GameConfig::userData->status->staminaNow; }
};

TEST_F(StartUpTest, ANewPlayerIsGivenAnAccountThatARelaunchKeeps) {
    load();
    screenshot("start-button");
    expectChainAtHome();
    const auto first = link.last("login");
    // A new player has no guid to send. The login answer brings one, along with the token for the
    // next call.
    EXPECT_TRUE(first.guid.isNull());
    EXPECT_EQ(first.token, settings.initialToken);
    EXPECT_EQ(first.parameters, Value::list({0}));
    // The time is in milliseconds, thirteen digits. The last five are left open, which allows a
    // span of 100 seconds.
    EXPECT_THAT(first.url, MatchesRegex(".*/ORVEL/apphome/htdocs/services/amfphp_index.php\\?time=17495244[0-9]{5}"));
    EXPECT_EQ(link.last("getMasterDB").token, first.answer["token"]);
    expectClientEqualsServer();
    const int id = player().id;

    load();
    // The second login sends the guid that was stored, but starts again from the initial token and
    // not from the last one received.
    EXPECT_EQ(link.last("login").guid, first.answer["guid"]);
    EXPECT_EQ(link.last("login").token, settings.initialToken);
    EXPECT_EQ(GameConfig::userData->status->pid, id);
}

TEST_F(StartUpTest, TheViewIsBuiltOnceWhicheverLegEndsLast) {
    const std::string account = accounts.finishedTutorial();
    launch(account);
    // In the first launch the master data is there before the textures, so its arrival alone must
    // not build the view.
    waitUntil("the master data", [&] { return link.count("getMasterDB") == 1; });
    wait(100);
    EXPECT_FALSE(GameConfig::mainView) << "the textures cannot be ready yet";
    waitForStartButton();
    expectChainAtHome();

    link.forgetCalls();
    // Holding the answer turns the order round: the textures get time to finish, and the view
    // still has to wait for the data.
    link.holdNext("getMasterDB");
    launch();
    waitFor("39/50");
    wait(500);
    EXPECT_FALSE(GameConfig::mainView);
    link.release();
    waitForStartButton();
    expectChainAtHome();
}

TEST_F(StartUpTest, AnActiveStageIsResumedUnlessTheTutorialGoesOnAtHome) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1);
    launch(account);
    // gameLogic is tested first because it can still be null while the game starts.
    waitUntil("the end of the chain", [] { return GameConfig::gameLogic && GameConfig::gameLogic->initializeData; });
    const auto names = link.callNames();
    const std::vector<std::string> chain = {"Home.getPlayerStage", "Stage.init", "Stage.syncData",
                                            "Home.getPlayerItemBox", "Labo.getSynthesisList"};
    // Looks for the chain as an unbroken run within all the calls, so what comes before or after
    // it does not matter.
    EXPECT_NE(std::search(names.begin(), names.end(), chain.begin(), chain.end()), names.end());
    EXPECT_EQ(GameConfig::gameLogic->initializeData->sid, 1);
    EXPECT_NE(GameConfig::gameLogic->nowMode, ModeType::HOME);

    // The account is still on its stage, but this tutorial progress belongs to the home, so the
    // stage is dropped and sid is 0.
    link.editNext("nowTutorialProgress", [](Value& answer) { answer.set("progress", 1111); });
    load();
    EXPECT_EQ(GameConfig::gameLogic->nowMode, ModeType::HOME);
    EXPECT_EQ(GameConfig::gameLogic->initializeData->sid, 0);
}

TEST_F(StartUpTest, AHandoverLogsInAgainAndAMistypedGuidKeepsTheAccount) {
    const std::string other = accounts.finishedTutorial("ほかのこ");
    const std::string own = accounts.finishedTutorial();
    play(own);
    // Works from a running game: opens the account window, replaces the guid shown there with the
    // typed one and confirms. Calls are forgotten first, so that the names afterwards belong to
    // the new login.
    const auto handOver = [&](const std::string& typed) {
        link.forgetCalls();
        GameConfig::systemAccount->open();
        settle();
        tap(support::Target(guid()).nth(1));
        clearText();
        type(typed);
        tap("GUID_OK");
    };

    handOver(other);
    waitForStartButton();
    screenshot("handover");
    auto names = link.callNames();
    std::erase(names, "Home.checkHome");
    // The same chain as at a first start, but without Home.getMasterDB.
    EXPECT_THAT(names, ElementsAre("Login.login", "Home.getPlayerStatus", "Tutorial.nowTutorialProgress",
                                   "Home.getPlayerStage", "Home.getPlayerItemBox", "Labo.getSynthesisList"))
        << "the master data and the textures stay";
    EXPECT_EQ(link.last("login").guid, other);
    EXPECT_EQ(guid(), other);
    EXPECT_EQ(GameConfig::userData->status->pname, "ほかのこ");
    tap("StartBt");
    settle();

    // The server does not know this guid, and the store must not forget the account that it had.
    handOver("nobody");
    waitFor("ログインに失敗しました。\n");
    // The failed login must leave the stored guid as it was, so the next load logs in to the same
    // account.
    EXPECT_EQ(guid(), other);
    load();
    EXPECT_EQ(link.last("login").guid, other);
    EXPECT_EQ(GameConfig::userData->status->pname, "ほかのこ");
}

TEST_F(StartUpTest, ARefusedLoginStaysOnTheSplash) {
    link.refuseNext("login");
    launch();
    waitFor("ログインに失敗しました。\n");
    tap("OK_BT");
    settle();
    // Closing the alert brings up no second one and sends nothing more: the login is not repeated
    // by itself.
    EXPECT_EQ(alertText(), "");
    EXPECT_THAT(link.callNames(), ElementsAre("Login.login"));
}

TEST_F(StartUpTest, ARefusalInTheChainIsFatalAndOnlyIosCannotEndTheGame) {
    link.refuseNext("getPlayerStage", "E01");
    launch();
    waitFor("正しいデータを取得できませんでした。\nE01\nゲームを起動しなおしてください。\n");
    tap("END_BT");
    wait(100);
    EXPECT_TRUE(host().get_hasExited());
    // getPlayerItemBox comes after getPlayerStage in the chain, so a count of zero shows that the
    // refusal ended it.
    EXPECT_EQ(link.count("getPlayerItemBox"), 0);

    setup.device = Device::IOS;
    // This refusal has no error text, which the message shows as null.
    link.replaceNext("getMasterDB", Value::record({{"result", false}}));
    launch();
    waitFor("正しいデータを取得できませんでした。\nnull\nゲームを起動しなおしてください。\nアプリを終了してください。");
    // On iOS the message has an extra line that asks the player to close the app, in place of the
    // button.
    EXPECT_FALSE(sees("END_BT"));
    EXPECT_EQ(link.last("login").parameters, Value::list({2}));
}

TEST_F(StartUpTest, ANewerVersionStopsAtTheUpdateScreenWhichOpensOnlyWebAddresses) {
    setup.device = Device::ANDROID;
    for (const std::string address : {"https://store.example/talvessa", "file:///etc/passwd"}) {
        link.editNext("getMasterDB", [=](Value& answer) {
            // Version and address are set under the Android keys, to match the device chosen
            // above.
            answer.edit("config").set("APL_VERSION_ANDROID", "22.0.0").set("APL_ANDROID_DLURL", address);
        });
        launch();
        waitFor(containing("新Ver:22.0.0（旧Ver:1.0.4)"));
        screenshot("update");
        tap("UPDATE_BT");
        wait(2000, 100);
        // The https address is opened once and the file address not at all. Either way the game
        // stays at the update screen, with no view and no call after the master data.
        EXPECT_EQ(host().get_openedAddresses().size(), address.starts_with("https") ? 1U : 0U);
        EXPECT_FALSE(GameConfig::mainView);
        EXPECT_EQ(link.last().name, "Home.getMasterDB");
    }
}

TEST_F(StartUpTest, IdlenessPutsTheGameToSleepAndATouchOrActivationWakesIt) {
    play(accounts.finishedTutorial());
    // Stops one millisecond before the limit. The skip of 2 that follows ends one past it, so the
    // two checks enclose the moment of falling asleep.
    skip(GameConfig::lastTouchTime + GameConfig::sleepTime - time.now() - 1);
    EXPECT_FALSE(GameConfig::sleep);
    skip(2);
    EXPECT_TRUE(sees(GameConfig::maskScreen));
    // Rendering goes on for a moment after the mask appears and has stopped 16 milliseconds later.
    // The music is lowered to a tenth, not stopped.
    EXPECT_TRUE(GameConfig::renderer->get_isStarted());
    EXPECT_DOUBLE_EQ(musicGain(), 0.05);
    skip(16);
    EXPECT_FALSE(GameConfig::renderer->get_isStarted());
    // The context is lost while nothing is drawn, so waking has to cope with that as well.
    host().loseContext();

    link.forgetCalls();
    // Touches the place of the mail button by coordinates, since the mask lies over it. The touch
    // must wake the game without opening the mail.
    tapAt(areaOf("BasicBtMail").center());
    settle();
    EXPECT_EQ(link.count(""), 0) << "the waking touch goes no further";
    EXPECT_FALSE(sees(GameConfig::maskScreen));
    EXPECT_TRUE(GameConfig::renderer->get_isStarted());
    EXPECT_DOUBLE_EQ(musicGain(), 0.5);

    skip(GameConfig::sleepTime);
    // Now the game sleeps and is also in the background, where the music is silent. Activation
    // alone must undo both, without a touch.
    send(Host::DEACTIVATE);
    EXPECT_EQ(musicGain(), 0);
    send(Host::ACTIVATE);
    EXPECT_FALSE(sees(GameConfig::maskScreen));
    EXPECT_TRUE(GameConfig::renderer->get_isStarted());
    EXPECT_DOUBLE_EQ(musicGain(), 0.5);
}

TEST_F(StartUpTest, LoadingGoesOnInTheBackground) {
    launch();
    wait(100);
    // Sent in the middle of loading, this must not keep the start button from appearing. The same
    // message after loading does stop the renderer.
    send(Host::DEACTIVATE);
    waitForStartButton();
    send(Host::DEACTIVATE);
    EXPECT_FALSE(GameConfig::renderer->get_isStarted());
}

TEST_F(StartUpTest, StaminaComesBackByTheMinuteAndNotByStarting) {
    const std::string account = accounts.finishedTutorial();
    accounts.edit(account, [&](server::Player& player) {
        player.stamina = 3;
        // Counting starts now, so the login itself has no whole minute to pay out and the stamina
        // is still 3 after play.
        player.staminaSince = gameServer.now();
    });
    play(account);
    EXPECT_EQ(stamina(), 3);
    // 125 seconds hold two whole minutes, so 3 becomes 5; the remaining five seconds add nothing.
    wait(125'000, 250);
    EXPECT_EQ(stamina(), 5);
    EXPECT_NEAR(GameConfig::nowTime, time.now(), 1500);
    expectClientEqualsServer();
}

TEST_F(StartUpTest, AnUncaughtErrorBecomesAnAlert) {
    // Taken before the start, as the list behind the reference has to be there when the error is
    // thrown.
    const auto& errors = allowUncaughtErrors();
    play(accounts.finishedTutorial());
    // Thrown from a task of the loop, so the error passes through the game's own handling and not
    // straight into the test.
    Loop::post(unowned([] { throw std::runtime_error("slip"); }));
    waitFor("slip\n");
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_FALSE(canTap("BasicBtMail"));
    EXPECT_TRUE(canTap("END_BT"));
}

TEST_F(StartUpTest, AnExitFromInsideTheGameEndsCleanly) {
    // As when the window library ends the program: the registries are full and nothing empties them. Under the
    // sanitizers a static that touched freed memory, or a leak, would end the child otherwise.
    const support::ThreadsafeDeathTests freshChild;
    // The block runs in a child process. std::exit is called from a loop task and does not unwind
    // the stack, so the game is still fully alive when the statics are destroyed. The code 3 tells
    // this exit from any other.
    EXPECT_EXIT(
        {
            const std::string account = accounts.finishedTutorial();
            accounts.putOnStage(account, 1);
            play(account);
            settle();
            Loop::post(unowned([] { std::exit(3); }));
            wait(100);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(StartUpTest, TheDevelopmentSwitchesChooseServerStoreSpeedsAndResolution) {
    settings.switches = {true, true, true, true, true, true};
    setup.screenWidth = 1080;
    setup.screenHeight = 2160;
    launch();
    wait(500);
    // With the switches on, the game waits for START before it calls a server, so that the choices
    // can still be made.
    EXPECT_EQ(link.count(""), 0);
    tap("SYSTEM_LOW");
    tap("START");
    waitForStartButton();
    screenshot("development");

    EXPECT_TRUE(link.last().url.starts_with(settings.developmentAddress));
    EXPECT_THAT(GameConfig::shared_obj->get_path().filename().string(), HasSubstr("orvelDataTest"));
    EXPECT_TRUE(sees("VER 1.0.4 / 開発サーバSCALE:1.5 / DESKTOP / ID:" + std::to_string(player().id)));
    const auto line = screen().find(GameConfig::testInformation);
    ASSERT_EQ(line.size(), 1U);
    EXPECT_TRUE(line[0].whole) << "the line runs off the screen";
    // The line ends 20 pixels from the right edge, at 1060 of 1080, with one pixel of tolerance.
    EXPECT_NEAR(line[0].area.right(), setup.screenWidth - 20, 1);
    EXPECT_EQ(GameConfig::DISPLAY_SCALE, 0.5);
    EXPECT_EQ(GameConfig::gameLogic->secondPitch, 300);
    EXPECT_EQ(GameConfig::searchTime, 10);
}

// The stage keeps 9 to 16 and is centred in what is left. A screen of 1080 x 2160 gives a height
// of 1920, and the spare 240 is split into 120 above and below. At 1536 x 2048 the width is 1152,
// with 192 on either side.
TEST(LetterboxTest, CentresTheStageOnAnyScreen) {
    EXPECT_EQ(Starter::letterbox(1080, 2160), Rectangle(0, 120, 1080, 1920));
    EXPECT_EQ(Starter::letterbox(1536, 2048), Rectangle(192, 0, 1152, 2048));
    // 750 wide calls for a height of 1333.3, which is cut to 1333. The one spare pixel is too
    // little to shift the stage, so y stays 0.
    EXPECT_EQ(Starter::letterbox(750, 1334), Rectangle(0, 0, 750, 1333));
    EXPECT_EQ(Starter::letterbox(1080, 1920), Rectangle(0, 0, 1080, 1920));
}

} // namespace
} // namespace game
