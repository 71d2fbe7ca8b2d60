#include "platform/host/WindowHost.h"
#include "platform/Fixtures.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

using testing::ElementsAre;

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

} // namespace
} // namespace platform
