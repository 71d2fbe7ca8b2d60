/*
 * Runs the game frame by frame on a headless host, and turns what a test asks for into touches,
 * keys and waiting. Game frames and idle time go through `step`, apart from the closing frame in
 * `quit`, so that is where the frame check runs and where uncaught errors end the test. Waiting is
 * measured on the virtual clock, which moves only when a step lets time pass. `launch` builds the
 * host and the application, `quit` takes them down, and the server, the clock and the data folder
 * stay for the next launch. Failed waits end in `fail`, which throws with a report of what the
 * screen showed.
 */
#include "support/Driver.h"

#include "game/core/Application.h"
#include "game/core/Starter.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemAlert.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/render/Picture.h"
#include "platform/store/LocalStore.h"

#include <iostream>

namespace support {

using namespace platform;
using game::GameConfig;

namespace {

constexpr double FRAME_MS = HeadlessHost::FRAME_MS;
/// Where nothing is to be caught in the act, a few frames are taken at once.
constexpr double LONG_FRAME_MS = 50;
/// A main page fades out and the next one in within a second.
constexpr double PAGE_CHANGE_MS = 1'200;

std::filesystem::path makeDataFolder() {
    // `mkdtemp` writes the unique name over the six X's in place, which is why the path is a
    // changeable string and is returned afterwards.
    std::string path = std::filesystem::temp_directory_path() / "talvessa-test-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + path);
    }
    return path;
}

std::string testName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have slashes in their names, which a path would take for folders:
    // "Pages/MailTest.Opens/0" becomes "Pages-MailTest.Opens-0".
    return test != nullptr ? text::replaceAll(std::string(test->test_suite_name()) + "." + test->name(), "/", "-")
                           : "run";
}

} // namespace

Driver::Driver(std::uint64_t seed)
    : setup{TALVESSA_RESOURCES, makeDataFolder()},
      gameServer({setup.resourceFolder, server::Storage::IN_MEMORY, settings.initialToken,
                  [this] { return static_cast<server::Time>(time.now() / 1000); }, seed}),
      hostSeed(seed) {
    // Uncaught errors are only collected here, as a log sink is no place to throw from. `step`
    // raises them once the frame is over.
    Log::set_sink([this](Log::Level, std::string_view entry) {
        if (entry.starts_with(game::Starter::UNCAUGHT_ERROR)) {
            uncaughtErrors.emplace_back(entry);
        } else {
            std::cerr << entry << '\n';
        }
    });
}

Driver::~Driver() {
    // Quitting comes first so that errors during the exit are still collected. The sink holds
    // `this`, so it must be taken away before the driver is gone. A destructor must not throw,
    // hence an expectation for the errors and an error code for the folder.
    quit();
    Log::set_sink({});
    if (!uncaughtErrorsAllowed) {
        EXPECT_THAT(uncaughtErrors, testing::IsEmpty());
    }
    std::error_code ignored;
    std::filesystem::remove_all(setup.dataFolder, ignored);
}

HeadlessHost& Driver::host() {
    if (!runningHost) {
        throw std::logic_error("The game is not running");
    }
    return *runningHost;
}

void Driver::launch(const std::string& account) {
    quit();
    if (!account.empty()) {
        // The guid has to be in the store before the application starts, and the store is closed
        // so that the game opens it with the guid written.
        const auto store =
            make<LocalStore>(setup.dataFolder, game::Starter::storeName(settings.switches.serverTestMode));
        store->set("guid", account);
        store->close();
    }
    runningHost = std::make_unique<HeadlessHost>(setup, time, link, hostSeed);
    runningHost->set_canvasScale(canvasScale);
    application = std::make_unique<game::Application>(settings);
}

void Driver::waitForStartButton(Where where) {
    const double deadline = time.now() + PATIENCE_MS;
    // The splash pointer is tested first, since the frames just after a launch may not have made
    // it yet.
    while (!GameConfig::splash || !GameConfig::splash->isLoadingEnd || !sees("StartBt")) {
        if (time.now() > deadline) {
            fail("The start button did not come", where);
        }
        step(LONG_FRAME_MS);
    }
}

void Driver::load(const std::string& account) {
    launch(account);
    waitForStartButton();
}

void Driver::play(const std::string& account) {
    load(account);
    tap("StartBt");
    settle();
}

void Driver::quit() {
    // Exiting is followed by one frame of no length, so that the game can react to it without the
    // clock moving on. The application is released before the host it runs on. When nothing is
    // running, the resets have no effect, so `launch` can call this every time.
    if (application && !runningHost->get_hasExited()) {
        runningHost->exit();
        runningHost->step(0);
    }
    link.hangUp();
    application.reset();
    runningHost.reset();
}

void Driver::relaunch() {
    play();
}

void Driver::step(double milliseconds) {
    if (runningHost && !runningHost->get_hasExited()) {
        runningHost->step(milliseconds);
        // The frame itself may have ended the game, and then there is nothing left to check.
        if (frameCheck && !runningHost->get_hasExited()) {
            frameCheck();
        }
    } else {
        time.pass(milliseconds);
    }
    if (!uncaughtErrorsAllowed && !uncaughtErrors.empty()) {
        // The exchange empties the list, so that the destructor does not report the same errors a
        // second time.
        fail(text::join(std::exchange(uncaughtErrors, {}), "\n"), Where::current());
    }
}

std::filesystem::path Driver::failureFolder() {
    const char* folder = std::getenv("TALVESSA_SCREENSHOTS");
    return folder != nullptr ? folder : TALVESSA_FAILURE_SCREENSHOTS;
}

void Driver::fail(const std::string& problem, Where where) {
    std::string report = std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": " + problem;
    if (runningHost) {
        const auto path = failureFolder() / (testName() + ".png");
        runningHost->screenshot().savePng(path);
        // Line breaks within a text are written as \n, which keeps the list of texts on one line
        // of the report.
        report += "\nTexts: " + text::replaceAll(text::join(texts(), " | "), "\n", "\\n");
        report += "\nPictures: " + text::join(screen().pictures(), " ");
        report += "\nScreenshot: " + path.string();
    }
    throw std::runtime_error(report + "\nCalls: " + text::join(link.callNames(), " "));
}

void Driver::wait(double milliseconds, double frameMs) {
    // The last frame is cut to fit: 120 ms in frames of 50 run as 50, 50 and 20. The small bound
    // keeps a rounding remainder from costing another frame, and a wait of 0 runs none.
    for (double left = milliseconds; left > 1e-6; left -= frameMs) {
        step(std::min(left, frameMs));
    }
}

void Driver::skip(double milliseconds) {
    step(milliseconds);
}

bool Driver::runUntil(const std::function<bool()>& condition, double patienceMs) {
    const double deadline = time.now() + patienceMs;
    // The condition is tested before the first frame, so one that already holds takes no time. It
    // is also tested once more when the deadline has come, before giving up.
    while (!condition()) {
        if (time.now() >= deadline) {
            return false;
        }
        step();
    }
    return true;
}

void Driver::waitUntil(const std::string& what, const std::function<bool()>& condition, double patienceMs,
                       Where where) {
    if (!runUntil(condition, patienceMs)) {
        fail("Waited in vain for " + what, where);
    }
}

void Driver::waitFor(const Target& target, double patienceMs) {
    waitUntil(
        target.describe(), [&] { return sees(target); }, patienceMs, target.where);
}

void Driver::waitUntilGone(const Target& target, double patienceMs) {
    waitUntil(
        target.describe() + " to go", [&] { return !sees(target); }, patienceMs, target.where);
}

void Driver::waitForCall(std::string_view name, int times, Where where) {
    waitUntil(
        "the call " + std::string(name), [&] { return link.count(name) >= times; }, PATIENCE_MS, where);
}

void Driver::settle(Where where) {
    const double deadline = time.now() + PATIENCE_MS;
    // Quiet time must come in one piece: 24 long frames of 50 ms make up the 1200 ms, and a frame
    // with a call under way starts the count again.
    for (double quiet = 0; quiet < PAGE_CHANGE_MS;) {
        if (time.now() > deadline) {
            fail("The queue of calls did not come to rest", where);
        }
        step(LONG_FRAME_MS);
        const bool calling = GameConfig::transmission && GameConfig::transmission->get_isConnect();
        quiet = calling ? 0 : quiet + LONG_FRAME_MS;
    }
}

std::optional<Driver::Reach> Driver::findReachable(const Target& target) {
    int toSkip = target.index;
    for (const auto& sight : screen().find(target)) {
        // Only sights that a finger can reach use up the index, unlike in `sees`, which counts
        // every match. If the first of three matches is covered, index 0 means the second and
        // index 1 the third.
        if (const auto point = screen().reach(sight); point && toSkip-- == 0) {
            return Reach{sight, *point};
        }
    }
    return std::nullopt;
}

std::optional<Point> Driver::whereToTap(const Target& target) {
    const auto reach = findReachable(target);
    return reach ? std::optional(reach->point) : std::nullopt;
}

Point Driver::waitForReach(const Target& target) {
    std::optional<Reach> now;
    std::optional<Reach> before;
    double reachableSince = 0;
    const auto ready = [&] {
        // Each test compares this frame's sight with the one before, so at least one frame passes
        // before a tap. Losing the target restarts the time after which a moving one is accepted.
        before = std::exchange(now, findReachable(target));
        if (!now || !before) {
            reachableSince = time.now();
            return false;
        }
        // What still moves or fades after a page change's time is meant to, and is tapped as it is.
        const bool atRest = now->sight.area == before->sight.area && now->sight.alpha == before->sight.alpha;
        return atRest || time.now() - reachableSince > PAGE_CHANGE_MS;
    };
    if (!runUntil(ready, PATIENCE_MS)) {
        fail("Cannot tap " + target.describe() + (sees(target) ? ": it is covered or disabled" : ": it is not shown"),
             target.where);
    }
    return now.value().point;
}

void Driver::touch(Point point, double milliseconds) {
    host().beginTouch(0, point);
    wait(milliseconds);
    host().endTouch(0, point);
    // One more frame runs after the finger lifts, so that the game has handled the release before
    // the test looks.
    step();
}

void Driver::tap(const Target& target) {
    tapAt(waitForReach(target));
}

void Driver::tapAt(Point point) {
    touch(point, 2 * FRAME_MS);
}

void Driver::hold(const Target& target, double milliseconds) {
    touch(waitForReach(target), milliseconds);
}

void Driver::drag(Point from, Point to, double milliseconds, bool rest) {
    // Even a very short drag has one move. With 4 frames from x 0 to 100 the finger is at 25, 50,
    // 75 and 100, so it ends exactly on `to`.
    const int frames = std::max(1, static_cast<int>(milliseconds / FRAME_MS));
    host().beginTouch(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        host().moveTouch(0, from + (to - from) * (1.0 * frame / frames));
    }
    wait(rest ? 300 : 0, LONG_FRAME_MS);
    host().endTouch(0, to);
    step();
}

void Driver::pinch(Point center, double fromDistance, double toDistance) {
    constexpr int FRAMES = 12;
    Point half(fromDistance / 2, 0);
    host().beginTouch(0, center - half);
    host().beginTouch(1, center + half);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        step();
        // Each finger covers half of the change. From 100 to 200 they start 50 from the center,
        // are 75 away after 6 of the 12 frames and end at 100.
        half.x = (fromDistance + (toDistance - fromDistance) * frame / FRAMES) / 2;
        host().moveTouch(0, center - half);
        host().moveTouch(1, center + half);
    }
    step();
    host().endTouch(1, center + half);
    host().endTouch(0, center - half);
    step();
}

void Driver::scrollTo(const Target& target) {
    // The index counts all matches here, reachable or not, and a target that is partly cut off
    // does not count as shown.
    const auto showsWhole = [&] {
        const auto sights = screen().find(target);
        return std::ssize(sights) > target.index && sights[target.index].whole;
    };
    std::optional<Screen::Sight> list;
    const auto findList = [&] {
        for (const auto& sight :
             screen().find([](DisplayObject& object) { return dynamic_cast<ScrollContainer*>(&object) != nullptr; })) {
            const auto scroller = sight.object.as<ScrollContainer>();
            // A list qualifies if it has something to scroll and if what lies at its center
            // belongs to it, which rules out lists behind a dialog. If several qualify, the last
            // one found is used.
            if (scroller->get_maxVerticalScrollPosition() > 0 &&
                scroller->contains(screen().hit(sight.area.center()))) {
                list = sight;
            }
        }
        // A target that already shows whole needs no list. `list` may then be empty, but the loops
        // below end before they read it.
        return list || showsWhole();
    };
    waitUntil("a list to scroll to " + target.describe(), findList, PATIENCE_MS, target.where);

    // Down to the end, then back up to the top.
    for (const int direction : {1, -1}) {
        for (bool moved = true; moved && !showsWhole();) {
            const auto scroller = list.value().object.as<ScrollContainer>();
            const double before = scroller->get_verticalScrollPosition();
            // The finger covers 0.6 of the list's height, from 0.3 on one side of the center to
            // 0.3 on the other: 300 of 500 pixels. Successive views therefore overlap, and a row
            // cut off at the edge can show whole in the next.
            const Point half(0, direction * list->area.height * 0.3);
            drag(list->area.center() + half, list->area.center() - half, 100);
            const double position = scroller->get_verticalScrollPosition();
            // Reaching either end, or not moving at all, finishes this direction. The 600 ms that
            // follow let the list come to rest before it is dragged the other way.
            moved = position > 0 && position < scroller->get_maxVerticalScrollPosition() && position != before;
            wait(moved ? 0 : 600, LONG_FRAME_MS);
        }
    }
    if (!showsWhole()) {
        fail("The list does not hold " + target.describe(), target.where);
    }
}

KeyboardTarget& Driver::keyboard() {
    if (host().get_keyboardTarget() == nullptr) {
        fail("No text field has the keyboard", Where::current());
    }
    return *host().get_keyboardTarget();
}

void Driver::type(std::string_view typed) {
    keyboard().onText(typed);
    step();
}

void Driver::press(Key key) {
    keyboard().onKey(key);
    step();
}

void Driver::clearText() {
    // Selecting and deleting are two presses with a frame each, so the selection is in place when
    // the backspace comes.
    press(Key::SELECT_ALL);
    press(Key::BACKSPACE);
}

void Driver::send(std::string_view applicationEvent) {
    host().sendApplicationEvent(applicationEvent);
    step();
}

bool Driver::sees(const Target& target) {
    // The index counts from 0, so index 2 needs three matches.
    return countOf(target) > target.index;
}

Rectangle Driver::areaOf(const Target& target) {
    waitFor(target);
    // No frame runs between the wait and this search, so the target is still there to be found.
    return screen().find(target).at(target.index).area;
}

std::string Driver::alertText() {
    return sees(GameConfig::systemAlert) ? GameConfig::systemAlert->get_text() : "";
}

int Driver::timesPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(host().get_silentAudio().get_history(), [&](const auto& play) {
        // Folder and extension are left out of the comparison, so the name has to match the file's
        // stem exactly.
        return std::filesystem::path(play.path).stem() == sound;
    }));
}

void Driver::screenshot(const std::string& name) {
    if (const char* folder = std::getenv("TALVESSA_SCREENSHOTS")) {
        host().screenshot().savePng(std::filesystem::path(folder) / (name + ".png"));
    }
}

std::string Driver::guid() {
    return GameConfig::shared_obj->get("guid").toText();
}

const std::vector<std::string>& Driver::allowUncaughtErrors() {
    // From here on neither `step` nor the destructor objects to uncaught errors. The caller gets a
    // reference to the live list, so errors that come later appear in it too.
    uncaughtErrorsAllowed = true;
    return uncaughtErrors;
}

} // namespace support
