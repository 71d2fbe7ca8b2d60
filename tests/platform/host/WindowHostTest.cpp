#include "platform/host/WindowHost.h"
#include "platform/Fixtures.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/host/RasteriserThreads.h"
#include "support/Environment.h"

#include <SDL.h>
#include <sys/stat.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The graphics driver keeps a few bytes of what it compiles until the process ends, and those are not ours to free.
struct DriverAllocations {
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

/// A window host whose input is played to it as the desktop would send it.
class Desktop : public testing::Test {
protected:
    Desktop() {
        const auto cover = make<Quad>(host.get_screenWidth(), host.get_screenHeight());
        host.get_nativeStage()->addChild(cover);
        const auto record = [this, on = cover.get()](Event& event) {
            for (const Touch& touch : static_cast<TouchEvent&>(event).getTouches(on)) {
                if (touch.phase != TouchPhase::STATIONARY) {
                    log.push_back(describe(touch));
                }
            }
        };
        cover->addEventListener(TouchEvent::TOUCH, unowned(record));
        for (const std::string_view type : {Host::BACK_KEY, Host::EXITING}) {
            host.get_application().addEventListener(type, unowned([this, type] { log.emplace_back(type); }));
        }
        // Wider than the screen, so that a mapping that forgets the letterbox or the scale lands elsewhere.
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 700);
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    }
    ~Desktop() override { SDL_SetModState(KMOD_NONE); }

    /// The window has fewer points than the screen has pixels, so a position is given to the nearest ten.
    static std::string describe(const Touch& touch) {
        static constexpr std::array PHASES = {"began", "moved", "stationary", "ended"};
        const auto tens = [](double value) { return std::to_string(10 * std::lround(value / 10)); };
        return std::to_string(touch.id) + " " + PHASES.at(static_cast<size_t>(touch.phase)) + " " +
               tens(touch.position.x) + "," + tens(touch.position.y);
    }

    /// Where a point of the screen lies in the window, which shows the screen letterboxed.
    std::pair<int, int> inWindow(double x, double y) const {
        const double scale = std::min(width / 720.0, height / 1280.0);
        return {static_cast<int>(std::lround(std::round((width - 720 * scale) / 2) + x * scale)),
                static_cast<int>(std::lround(std::round((height - 1280 * scale) / 2) + y * scale))};
    }

    void mouse(Uint32 type, double x, double y) const {
        SDL_Event event{};
        event.type = type;
        const auto [windowX, windowY] = inWindow(x, y);
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = windowX;
            event.motion.y = windowY;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = windowX;
            event.button.y = windowY;
        }
        SDL_PushEvent(&event);
    }

    static void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }

    static void quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }

    const DriverAllocations unchecked;
    ScratchFolder scratch;
    WindowHost host{{.resourceFolder = scratch.path, .dataFolder = scratch.path}, "test"};
    int width = 0;
    int height = 0;
    std::vector<std::string> log;
};

TEST_F(Desktop, TheMouseIsAFingerCtrlAddsAnOppositeOneEscapeGoesBackAndClosingExits) {
    ASSERT_EQ(std::pair(width, height), std::pair(600, 700));
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    mouse(SDL_MOUSEMOTION, 300, 400);
    mouse(SDL_MOUSEBUTTONUP, 300, 400);
    mouse(SDL_MOUSEMOTION, 500, 500);
    // The keys held are read as each event is handled, so Ctrl goes down once the plain drag is over.
    Loop::post(unowned([this] {
        SDL_SetModState(KMOD_LCTRL);
        mouse(SDL_MOUSEBUTTONDOWN, 200, 300);
        mouse(SDL_MOUSEBUTTONUP, 200, 300);
        key(SDLK_ESCAPE);
        quit();
    }));
    host.run();

    EXPECT_THAT(log, ElementsAre("-1 began 100,200", "-1 moved 300,400", "-1 ended 300,400", "-1 began 200,300",
                                 "-2 began 520,980", "-1 ended 200,300", "-2 ended 520,980", "backKey", "exiting"));
}

TEST(Browsing, TheDesktopsOpenerGetsTheAddressAndNoThreadCountOfTheGamesOwn) {
    const DriverAllocations unchecked;
    ScratchFolder scratch;
    // In place of the desktop's opener, one that writes down what it was given.
    const auto opener = scratch.path / "xdg-open";
    const auto seen = scratch.path / "seen";
    std::ofstream(opener) << "#!/bin/sh\n{ echo \"$1\"; env; } >\"$0.part\" && mv \"$0.part\" " << seen << "\n";
    chmod(opener.c_str(), S_IRWXU);
    const support::EnvironmentVariable path("PATH", scratch.path.string() + ":" + std::getenv("PATH"));
    const support::EnvironmentVariable count("LP_NUM_THREADS", std::nullopt);
    RasteriserThreads::choose();
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);

    WindowHost host{{.resourceFolder = scratch.path, .dataFolder = scratch.path}, "test"};
    EXPECT_TRUE(host.openAddress("https://example.test/a page?b=1"));
    for (int wait = 0; wait < 3000 && !std::filesystem::exists(seen); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream written(seen);
    std::vector<std::string> lines;
    for (std::string line; std::getline(written, line);) {
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "https://example.test/a page?b=1");
    EXPECT_THAT(lines, Contains(testing::StartsWith("PATH=" + scratch.path.string())));
    EXPECT_THAT(lines, Not(Contains(testing::StartsWith("LP_NUM_THREADS="))));
}

} // namespace
} // namespace platform
