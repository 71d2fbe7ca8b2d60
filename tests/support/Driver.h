#pragma once

#include "game/core/GameConfig.h"
#include "game/core/Settings.h"
#include "platform/host/HeadlessHost.h"
#include "support/Accounts.h"
#include "support/Environment.h"
#include "support/Screen.h"
#include "support/ServerLink.h"

#include <gmock/gmock.h>

namespace game {
class Application;
}

namespace support {

/// Plays the real game, on the headless host and on virtual time, against the real stand-in server.
///
///     TEST_F(MailTest, ReadingAMailPaysItsReward) {          // using MailTest = support::PlayTest;
///         const std::string account = accounts.finishedTutorial();
///         accounts.giveMail(account, "おしらせ", "どうぞ", accounts.rewardWith(server::RewardType::COINS));
///         play(account);
///         tap("BasicBtMail");
///         tap("おしらせ");
///         waitFor("どうぞ");
///         screenshot("mail-detail");
///         EXPECT_EQ(link.count("readMessage"), 1);
///         expectClientEqualsServer();
///     }
///
/// Whatever waits, a tap included, gives up after `PATIENCE_MS` and then ends the test, saying what the screen showed
/// and leaving a screenshot. So does an error that reaches the game's uncaught-error handler.
/// Positions are screen pixels, which on the default screen are the stage's points.
class Driver {
public:
    using Point = platform::Point;
    using Where = std::source_location;

    static constexpr double PATIENCE_MS = 20'000;
    /// Noon of 10 June 2025 in Japan, whose time zone the driver sets.
    static constexpr double START_TIME_MS = 1'749'524'400'000;

    /// The seed decides the server's outcomes and the game's own chance.
    explicit Driver(std::uint64_t seed = 1);
    virtual ~Driver();

    // Starting and ending.

    /// Launches, taps the start button and lets things settle. Without an account the stored one is used, or a new
    /// player is made, whose prologue is then still running.
    void play(const std::string& account = {});
    /// Launches and waits for the start button.
    void load(const std::string& account = {});
    /// Only launches: no frame has run yet.
    void launch(const std::string& account = {});
    void waitForStartButton(Where where = Where::current());
    /// Ends the application properly. The data folder, the server and the clock stay.
    void quit();
    /// Quits, and plays on with the stored account.
    void relaunch();

    // Time.

    /// Runs frames for that long.
    void wait(double milliseconds, double frameMs = platform::HeadlessHost::FRAME_MS);
    /// Lets that much time pass within one frame, or while the game is not running. Five idle minutes put it to sleep.
    void skip(double milliseconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double patienceMs = PATIENCE_MS,
                   Where where = Where::current());
    /// Where a failed test leaves its pictures.
    static std::filesystem::path failureFolder();
    /// Calls `check` after every frame from now on, or no longer when it is null.
    void afterEveryFrame(std::function<void()> check) { frameCheck = std::move(check); }
    void waitFor(const Target& target, double patienceMs = PATIENCE_MS);
    void waitUntilGone(const Target& target, double patienceMs = PATIENCE_MS);
    /// Until the game has sent the call, `times` times since `link.forgetCalls`.
    void waitForCall(std::string_view name, int times = 1, Where where = Where::current());
    /// Until no call has been under way for longer than a change of page takes.
    void settle(Where where = Where::current());

    // Input.

    /// Waits until a finger can reach the target and it has come to rest, then taps it.
    void tap(const Target& target);
    void tapAt(Point point);
    /// Keeps the finger down for that long.
    void hold(const Target& target, double milliseconds);
    /// With `rest` the finger stops before it lifts, so that nothing is thrown.
    void drag(Point from, Point to, double milliseconds = 300, bool rest = true);
    /// Two fingers on either side of `center`, whose distance changes.
    void pinch(Point center, double fromDistance, double toDistance);
    /// Drags the list that a finger can reach until all of the target shows.
    void scrollTo(const Target& target);
    /// These go to the text field that was tapped last.
    void type(std::string_view typed);
    void clearText();
    void press(platform::Key key);
    /// One of the host's `ACTIVATE`, `DEACTIVATE` and `BACK_KEY`.
    void send(std::string_view applicationEvent);

    // Looking.

    Screen screen() { return Screen(host()); }
    /// Also what lies behind a dialog or the splash is seen; `canTap` tells what is in front.
    bool sees(const Target& target);
    int countOf(const Target& target) { return static_cast<int>(screen().find(target).size()); }
    bool canTap(const Target& target) { return findReachable(target).has_value(); }
    /// Where a finger would tap the target now, if it can reach it, whether or not it has come to rest.
    std::optional<Point> whereToTap(const Target& target);
    /// Waits for the target and gives the part of the screen that it covers.
    platform::Rectangle areaOf(const Target& target);
    std::vector<std::string> texts() { return screen().texts(); }
    /// The text of the system alert; empty while it is closed.
    std::string alertText();
    /// How often a file such as "SE_BUY" or "bgm_earth" has been started in this launch.
    int timesPlayed(std::string_view sound);
    /// Saves NAME.png in the folder that TALVESSA_SCREENSHOTS names. Without that variable it does nothing.
    void screenshot(const std::string& name);

    // Checking.

    /// The guid that the game has stored, and the server's record of that player.
    std::string guid();
    server::Player player() { return accounts.load(guid()); }
    /// Compares name, area level, coins, gems, stamina, barrier, rucksack sizes, stage and, unless told not to, the
    /// item box.
    void expectClientEqualsServer(bool withItemBox = true, Where where = Where::current());
    /// Compares only coins, gems and the item box.
    void expectHoldingsEqualServer(Where where = Where::current());
    /// For a test that provokes uncaught errors: from now on they are collected in the returned list.
    const std::vector<std::string>& allowUncaughtErrors();

    /// Throws while the game is not running.
    platform::HeadlessHost& host();

    /// To be changed before a launch.
    platform::HostSetup setup;
    game::Settings settings;
    /// The pixels a point that each launch paints at, as in a window of another size.
    double canvasScale = 1;

    platform::VirtualTime time{START_TIME_MS};
    server::GameServer gameServer;
    Accounts accounts{gameServer};
    ServerLink link{gameServer};

private:
    struct Reach {
        Screen::Sight sight;
        Point point;
    };

    void step(double milliseconds = platform::HeadlessHost::FRAME_MS);
    bool runUntil(const std::function<bool()>& condition, double patienceMs);
    [[noreturn]] void fail(const std::string& problem, Where where);
    std::optional<Reach> findReachable(const Target& target);
    Point waitForReach(const Target& target);
    void touch(Point point, double milliseconds);
    platform::KeyboardTarget& keyboard();

    /// The game's times are shown as in Japan.
    const EnvironmentVariable zone{"TZ", "JST-9"};
    std::uint64_t hostSeed;
    std::unique_ptr<platform::HeadlessHost> runningHost;
    std::unique_ptr<game::Application> application;
    std::vector<std::string> uncaughtErrors;
    bool uncaughtErrorsAllowed = false;
    std::function<void()> frameCheck;
};

/// The fixture of a test that plays.
class PlayTest : public testing::Test, public Driver {};

} // namespace support
