#include "WindowBudget.h"

#include "game/core/Application.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/Settings.h"
#include "game/core/Starter.h"
#include "game/view/systemui/Splash.h"
#include "platform/base/Loop.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/host/RasteriserThreads.h"
#include "platform/host/Renderer.h"
#include "platform/host/Window.h"
#include "platform/host/WindowHost.h"
#include "platform/store/LocalStore.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "support/Accounts.h"
#include "support/Screen.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using game::GameConfig;

constexpr double SETTLE_S = 1;
constexpr double MEASURE_S = 4;
/// Asleep or minimised the game wakes only a few times a second, so that a frame more or fewer in a short spell would
/// weigh much: each spell is half a minute of the whole process, as a player's system monitor would show it.
constexpr double RESTING_MEASURE_S = 30;
constexpr double ENTERING_S = 5;
constexpr double ON_THE_FIELD_S = 20;
/// From the end of loading until the title's movie has drawn each of its frames once, which it then keeps: the logo
/// shows for up to two seconds, then the lead-in and the first pass of the loop, 120 frames at 30 a second.
constexpr double TO_THE_LOOP_S = 6.5;
constexpr int BARE_FRAMES = 30;
constexpr double SCREEN_WIDTH = 720;
constexpr double SCREEN_HEIGHT = 1280;
/// The launched game and the bare window are shown at the size at which the window opens on this desktop, the screen
/// scaled into it: most players' screens are not tall enough to show the screen one to one. The screens on the move
/// are measured one to one, where painting whole costs the least.
constexpr platform::Point PLAYERS_DESKTOP(1280, 1024);

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The most memory this process has held, in megabytes.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    throw std::runtime_error("The process's peak memory cannot be read.");
}

/// Processor seconds used so far by all of this process's threads.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs `measure` in a child process of its own, so that its peak memory is its own, and gives what it found.
template <size_t N>
std::array<double, N> inChild(std::array<double, N> (*measure)()) {
    std::fflush(stdout);
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("No pipe for the child's figures.");
    }
    const pid_t child = fork();
    if (child == 0) {
        // As the game's own start does, for the window's driver; a child of a fork runs a single thread.
        platform::RasteriserThreads::choose();
        close(pipeEnds[0]);
        int code = 0;
        try {
            const auto figures = measure();
            code = write(pipeEnds[1], figures.data(), sizeof(figures)) == sizeof(figures) ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bench: %s\n", error.what());
            code = 1;
        }
        _exit(code);
    }
    close(pipeEnds[1]);
    std::array<double, N> figures{};
    const bool read = ::read(pipeEnds[0], figures.data(), sizeof(figures)) == sizeof(figures);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("A measuring process failed.");
    }
    return figures;
}

/// A player hears the game, and its music plays on, damped, while it sleeps: where this machine has no sound device,
/// the game plays into SDL's stand-in one, which takes the samples as a device would and sounds nothing. Gives the name
/// of the device's driver.
std::string withASoundDevice() {
    const auto opens = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return std::string();
        }
        const SDL_AudioSpec wanted{.freq = 44'100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        std::string driver = device != 0 ? SDL_GetCurrentAudioDriver() : "";
        if (device != 0) {
            SDL_CloseAudioDevice(device);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return driver;
    };
    std::string driver = opens();
    if (driver.empty()) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        driver = opens();
    }
    if (driver.empty()) {
        throw std::runtime_error(std::string("No sound device opens: ") + SDL_GetError());
    }
    return driver;
}

/// Gives the window the size that it opens at on a player's desktop.
void asOnAPlayersDesktop() {
    const platform::Point size =
        platform::Window::openingSize(platform::Point(SCREEN_WIDTH, SCREEN_HEIGHT), PLAYERS_DESKTOP);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(size.x), static_cast<int>(size.y));
}

/// The window that the game would open, showing a black screen for a while. Painting anything at all starts the
/// driver's shader compiler, which every picture needs.
std::array<double, 1> bareWindow() {
    platform::Window window("bare", 720, 1280);
    asOnAPlayersDesktop();
    platform::DrawList black;
    black.reset(platform::Rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
    black.addRectangle(platform::Rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), 0x000000, {});
    for (int frame = 0; frame < BARE_FRAMES; ++frame) {
        window.show(black);
        SDL_PumpEvents();
    }
    return {peakMegabytes()};
}

/// A click of the left button at that point of the screen, as the window system would send it.
void clickAt(platform::Point onScreen) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The screen is fitted into the window and centred in it.
    const double scale = std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
    const int x = static_cast<int>(std::lround(onScreen.x * scale + std::round((width - SCREEN_WIDTH * scale) / 2)));
    const int y = static_cast<int>(std::lround(onScreen.y * scale + std::round((height - SCREEN_HEIGHT * scale) / 2)));
    for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .windowID = SDL_GetWindowID(window), .x = x, .y = y};
        } else {
            event.button = {.type = type,
                            .windowID = SDL_GetWindowID(window),
                            .button = SDL_BUTTON_LEFT,
                            .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = x,
                            .y = y};
        }
        SDL_PushEvent(&event);
    }
}

void clickTheMiddle() {
    clickAt({SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2});
}

/// Clicks the picture or text where a finger would press it; false while it cannot be reached.
bool clickOn(platform::Host& host, const support::Target& target) {
    const support::Screen screen(host);
    for (const auto& sight : screen.find(target)) {
        if (const auto point = screen.reach(sight)) {
            clickAt(*point);
            return true;
        }
    }
    return false;
}

bool sees(platform::Host& host, const support::Target& target) {
    return !support::Screen(host).find(target).empty();
}

/// As if nobody had touched the screen for as long as it takes to fall asleep.
void fallAsleep() {
    GameConfig::lastTouchTime = platform::Loop::now() - GameConfig::sleepTime - 1;
}

/// Follows the launched game from frame to frame: the splash's end, a spell asleep on the start screen, then at home
/// a spell minimised and one asleep, then a trip to the first stage and a while on its field.
class Watcher : public platform::Object {
public:
    enum class Phase {
        LOADING,
        ON_THE_TITLE,
        ASLEEP_AT_START,
        WAKING,
        ENTERING,
        MINIMISED,
        RESTORED,
        ASLEEP_AT_HOME,
        TO_THE_SHIP,
        CHOOSING_THE_STAGE,
        ON_THE_FIELD,
        DONE
    };

    Watcher(platform::WindowHost& host, Clock::time_point launched) : host(host), launched(launched) {}

    void onFrame() {
        const double inPhase = secondsSince(phaseStart);
        if (phase <= Phase::ENTERING) {
            onTheStartScreen(inPhase);
        } else {
            atHomeAndOnTheTrip(inPhase);
        }
    }

    /// From the launch to the home: the splash, the title and a spell asleep on it, and the start tap.
    void onTheStartScreen(double inPhase) {
        switch (phase) {
        case Phase::LOADING:
            if (GameConfig::splash != nullptr && GameConfig::splash->isLoadingEnd) {
                launchSeconds = secondsSince(launched);
                next(Phase::ON_THE_TITLE);
            }
            return;
        case Phase::ON_THE_TITLE:
            // Nobody falls asleep before the title has shown for minutes, and by then its movie has drawn each of its
            // frames once.
            if (inPhase >= TO_THE_LOOP_S) {
                fallAsleep();
                next(Phase::ASLEEP_AT_START);
            }
            return;
        case Phase::ASLEEP_AT_START:
            if (measure(inPhase, asleepAtStartShare)) {
                clickTheMiddle();
                next(Phase::WAKING);
            }
            return;
        case Phase::WAKING:
            if (inPhase >= SETTLE_S) {
                clickTheMiddle();
                next(Phase::ENTERING);
            }
            return;
        case Phase::ENTERING:
            // The splash lets go of its pictures once the start tap has closed it.
            if (GameConfig::splash->get_numChildren() > 0) {
                if (inPhase >= SETTLE_S) {
                    clickTheMiddle();
                    next(Phase::ENTERING);
                }
            } else if (GameConfig::gameLogic->nowMode == game::ModeType::HOME && inPhase >= ENTERING_S) {
                SDL_HideWindow(SDL_GL_GetCurrentWindow());
                next(Phase::MINIMISED);
            }
            return;
        default:
            return;
        }
    }

    /// At home a spell minimised and one asleep, then the trip to the first stage and a while on its field.
    void atHomeAndOnTheTrip(double inPhase) {
        switch (phase) {
        case Phase::MINIMISED:
            if (measure(inPhase, minimisedShare)) {
                SDL_ShowWindow(SDL_GL_GetCurrentWindow());
                next(Phase::RESTORED);
            }
            return;
        case Phase::RESTORED:
            if (inPhase >= SETTLE_S) {
                fallAsleep();
                next(Phase::ASLEEP_AT_HOME);
            }
            return;
        case Phase::ASLEEP_AT_HOME:
            if (measure(inPhase, asleepAtHomeShare)) {
                next(Phase::TO_THE_SHIP);
            }
            return;
        // The mask of sleep takes the first click; each click is tried again until it has led on.
        case Phase::TO_THE_SHIP:
            if (sees(host, "MapSelecterTopLabelTitle")) {
                next(Phase::CHOOSING_THE_STAGE);
            } else if (inPhase >= SETTLE_S) {
                if (!clickOn(host, "HomeTopBtShip01")) {
                    clickTheMiddle();
                }
                next(Phase::TO_THE_SHIP);
            }
            return;
        case Phase::CHOOSING_THE_STAGE:
            if (GameConfig::gameLogic->nowMode == game::ModeType::EARTH) {
                next(Phase::ON_THE_FIELD);
            } else if (inPhase >= SETTLE_S && clickOn(host, "MapSelecterTopSliderBt01")) {
                next(Phase::CHOOSING_THE_STAGE);
            }
            return;
        case Phase::ON_THE_FIELD:
            if (inPhase >= ON_THE_FIELD_S) {
                next(Phase::DONE);
                host.exit();
            }
            return;
        default:
            return;
        }
    }

    double launchSeconds = 0;
    double asleepAtStartShare = 0;
    double minimisedShare = 0;
    double asleepAtHomeShare = 0;
    Phase phase = Phase::LOADING;

private:
    void next(Phase coming) {
        phase = coming;
        phaseStart = Clock::now();
        measuring = false;
    }

    /// After a second to settle, the share of a core used over a spell of resting frames; true once that is over.
    bool measure(double inPhase, double& share) {
        if (inPhase < SETTLE_S) {
            return false;
        }
        if (!measuring) {
            measuring = true;
            measureStart = Clock::now();
            processorAtStart = processorSeconds();
            return false;
        }
        const double elapsed = secondsSince(measureStart);
        if (elapsed < RESTING_MEASURE_S) {
            return false;
        }
        share = (processorSeconds() - processorAtStart) / elapsed * 100;
        return true;
    }

    platform::WindowHost& host;
    Clock::time_point launched;
    Clock::time_point phaseStart = Clock::now();
    Clock::time_point measureStart;
    double processorAtStart = 0;
    bool measuring = false;
};

/// Measures, on a screen that nobody touches, the share of a core that painting only what changes takes, and then
/// that of painting the whole window every frame, side by side.
class SideBySide {
public:
    explicit SideBySide(platform::WindowHost& host) : host(host) {}

    /// A spell's share of a core and frames a second.
    struct Spell {
        double cores = 0;
        double framesPerSecond = 0;
    };

    /// Call every frame; true once both are measured, into `inPart` and `whole`.
    bool measure(Spell& inPart, Spell& whole) {
        if (!measuringWhole) {
            if (!spell(inPart)) {
                return false;
            }
            measuringWhole = true;
            started = Clock::now();
            return false;
        }
        host.repaintWhole();
        if (!spell(whole)) {
            return false;
        }
        measuringWhole = false;
        started = Clock::now();
        return true;
    }

private:
    bool spell(Spell& measured) {
        const double inSpell = secondsSince(started);
        if (inSpell < SETTLE_S) {
            return false;
        }
        if (!counting) {
            counting = true;
            countStart = Clock::now();
            processorAtStart = processorSeconds();
            frames = 0;
            return false;
        }
        ++frames;
        const double elapsed = secondsSince(countStart);
        if (elapsed < MEASURE_S) {
            return false;
        }
        measured = {(processorSeconds() - processorAtStart) / elapsed, frames / elapsed};
        counting = false;
        return true;
    }

    int frames = 0;

    platform::WindowHost& host;
    Clock::time_point started = Clock::now();
    Clock::time_point countStart;
    double processorAtStart = 0;
    bool counting = false;
    bool measuringWhole = false;
};

/// Follows the game from the title, untouched while it is measured, to the first stage on Earth, where it is
/// measured again once the ship has landed.
class MovingWatcher : public platform::Object {
public:
    enum class Phase { LOADING, TITLE, ENTERING, LANDING, EARTH, DONE };

    explicit MovingWatcher(platform::WindowHost& host) : host(host), sideBySide(host) {}

    void onFrame() {
        const double inPhase = secondsSince(phaseStart);
        switch (phase) {
        case Phase::LOADING:
            if (GameConfig::splash != nullptr && GameConfig::splash->isLoadingEnd) {
                next(Phase::TITLE);
            }
            return;
        case Phase::TITLE:
            if (inPhase >= TO_THE_LOOP_S && sideBySide.measure(titleInPart, titleWhole)) {
                clickTheMiddle();
                next(Phase::ENTERING);
            }
            return;
        case Phase::ENTERING:
            if (GameConfig::gameLogic != nullptr && GameConfig::gameLogic->nowMode == game::ModeType::EARTH) {
                next(Phase::LANDING);
            } else if (inPhase >= ENTERING_S * 4) {
                // Not measured: the caller says so.
                host.exit();
            }
            return;
        case Phase::LANDING:
            if (inPhase >= ENTERING_S) {
                next(Phase::EARTH);
            }
            return;
        case Phase::EARTH:
            if (sideBySide.measure(earthInPart, earthWhole)) {
                next(Phase::DONE);
                host.exit();
            }
            return;
        case Phase::DONE:
            return;
        }
    }

    SideBySide::Spell titleInPart;
    SideBySide::Spell titleWhole;
    SideBySide::Spell earthInPart;
    SideBySide::Spell earthWhole;
    Phase phase = Phase::LOADING;

private:
    void next(Phase coming) {
        phase = coming;
        phaseStart = Clock::now();
    }

    platform::WindowHost& host;
    SideBySide sideBySide;
    Clock::time_point phaseStart = Clock::now();
};

/// The game launched by a player who stands on the first stage, as a trip to Earth leaves it.
std::array<double, 8> movingScreens() {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("talvessa-bench-moving-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::array<double, 8> figures{};
    {
        game::Settings settings;
        server::GameServer standIn(server::GameServer::Options{
            TALVESSA_RESOURCES, data / server::GameServer::DATABASE_NAME, settings.initialToken});
        support::Accounts accounts(standIn);
        const std::string guid = accounts.finishedTutorial();
        accounts.putOnStage(guid, 1);
        const auto store =
            platform::make<platform::LocalStore>(data, game::Starter::storeName(settings.switches.serverTestMode));
        store->set("guid", guid);
        store->close();
        const server::HttpServer gateway(standIn);
        settings.productionAddress = settings.developmentAddress = gateway.get_baseAddress();

        platform::WindowHost host(platform::HostSetup{TALVESSA_RESOURCES, data}, "Talvessa");
        const game::Application application(settings);
        const auto watcher = platform::make<MovingWatcher>(host);
        host.get_nativeStage()->addEventListener(platform::Event::ENTER_FRAME,
                                                 platform::bind(watcher.get(), &MovingWatcher::onFrame));
        host.run();
        if (watcher->phase != MovingWatcher::Phase::DONE) {
            throw std::runtime_error("The game ended before it was measured.");
        }
        for (size_t spell = 0; const SideBySide::Spell& measured :
                               {watcher->titleInPart, watcher->titleWhole, watcher->earthInPart, watcher->earthWhole}) {
            figures.at(spell++) = measured.cores;
            figures.at(spell++) = measured.framesPerSecond;
        }
    }
    std::filesystem::remove_all(data);
    return figures;
}

/// The program as the player starts it, with its own stand-in server over HTTP and a fresh data folder.
std::array<double, 5> launchedGame() {
    const auto launched = Clock::now();
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("talvessa-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::array<double, 5> figures{};
    {
        game::Settings settings;
        server::GameServer standIn(server::GameServer::Options{
            TALVESSA_RESOURCES, data / server::GameServer::DATABASE_NAME, settings.initialToken});
        const server::HttpServer gateway(standIn);
        settings.productionAddress = settings.developmentAddress = gateway.get_baseAddress();

        // A player past the lessons, who can take the ship at once.
        const auto store =
            platform::make<platform::LocalStore>(data, game::Starter::storeName(settings.switches.serverTestMode));
        store->set("guid", support::Accounts(standIn).finishedTutorial());
        store->close();

        platform::WindowHost host(platform::HostSetup{TALVESSA_RESOURCES, data}, "Talvessa");
        asOnAPlayersDesktop();
        const game::Application application(settings);
        const auto watcher = platform::make<Watcher>(host, launched);
        host.get_nativeStage()->addEventListener(platform::Event::ENTER_FRAME,
                                                 platform::bind(watcher.get(), &Watcher::onFrame));
        host.run();
        if (watcher->phase != Watcher::Phase::DONE) {
            throw std::runtime_error("The game ended before it was measured.");
        }
        figures = {watcher->launchSeconds, watcher->asleepAtStartShare, watcher->minimisedShare,
                   watcher->asleepAtHomeShare, peakMegabytes()};
    }
    std::filesystem::remove_all(data);
    return figures;
}

} // namespace

namespace {

/// Runs the launched game with its sound and gives its lines; gives its peak.
double reportLaunched(Report& report, const std::function<std::array<double, 5>()>& launch) {
    const std::string withSound = " (sound: " + withASoundDevice() + ")";
    const auto [launchSeconds, asleepAtStart, minimised, asleepAtHome, peak] = launch();
    report.add("launch to the start button, real window", launchSeconds, 2, "s");
    report.add("processor use asleep on the start screen" + withSound, asleepAtStart, 1, "%core");
    report.add("processor use minimised at home" + withSound, minimised, 1, "%core");
    report.add("processor use asleep at home" + withSound, asleepAtHome, 1, "%core");
    return peak;
}

} // namespace

void measureWindow(Report& report) {
    const auto [bare] = inChild(bareWindow);
    const double peak = reportLaunched(report, [] { return inChild(launchedGame); });
    const auto [titleInPart, titleFrames, titleWhole, titleWholeFrames, earthInPart, earthFrames, earthWhole,
                earthWholeFrames] = inChild(movingScreens);
    // Painting in part must not save processor by showing fewer frames.
    const auto cores = [](double inPart, double frames, double whole, double wholeFrames) {
        std::array<char, 96> text{};
        std::snprintf(text.data(), text.size(), " (%.2f / %.2f core, %.0f / %.0f fps)", inPart, whole, frames,
                      wholeFrames);
        return std::string(text.data());
    };
    report.add("processor use awake on the title, against painting whole" +
                   cores(titleInPart, titleFrames, titleWhole, titleWholeFrames),
               titleInPart / titleWhole, 0.25, "x");
    report.add("processor use untouched on Earth, against painting whole" +
                   cores(earthInPart, earthFrames, earthWhole, earthWholeFrames),
               earthInPart / earthWhole, 0.20, "x");
    // The limit is on what the game adds to a bare window; both peaks are shown beside it.
    const auto megabytes = [](double figure) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%.1f", figure);
        return std::string(text.data());
    };
    report.add("peak memory of a trip to Earth over a bare window (" + megabytes(peak) + " - " + megabytes(bare) +
                   " MB)",
               peak - bare, 250, "MB");
}

void measureLaunchedGame(Report& report) {
    const double peak = reportLaunched(report, launchedGame);
    // The goal over a bare window, which holds about 100 MB.
    report.add("peak memory of a trip to Earth", peak, 350, "MB");
}

} // namespace bench
