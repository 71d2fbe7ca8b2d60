#include "platform/host/WindowHost.h"

#include "platform/audio/MixerAudio.h"
#include "platform/base/Log.h"
#include "platform/host/LostDisplay.h"
#include "platform/host/Renderer.h"
#include "platform/host/Window.h"
#include "platform/net/CurlTransport.h"
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
/// While nothing moves, a few frames a second keep timers and answers going.
constexpr double RESTING_FRAME_MS = 200;
/// While the renderer is stopped, only the native layer moves, under the sleep mask or a system screen. Its picture is
/// painted again once the processor time that the last one took, the driver's rasterising threads included, makes up
/// no more than this share of the time since, and at least as often as the longest rest, so that what moves there is
/// still seen to move; input is answered at once. Sound that plays on meanwhile, mixed on a thread of its own, takes
/// about as much again. A picture of the title under the sleep mask takes about 6 ms, which this share spreads over
/// nearly two seconds: were the longest rest shorter, it would set the pace, and the share would not hold.
constexpr double RESTING_SHARE = 1.0 / 300;
constexpr double LONGEST_REST_MS = 2000;
/// The C library's allocator gives back only the pages that join the free top of its heap: a block freed below blocks
/// that live on stays resident, until the allocator hands its room out again. Giving such pages back walks the heap,
/// in about a millisecond, and a block later placed there takes its pages anew: on the title, where a movie's frames
/// come and go in blocks of 1.6 MB, that is 5,000 page faults a second when it is done every second, and 740 when
/// every ten. So it is done this often while the window shows, and not while the game rests.
constexpr double RETURN_FREED_MS = 10000;
/// Animations skip no more than this after a stall.
constexpr double LONGEST_STEP_MS = 250;

constexpr int MOUSE_FINGER = -1;
constexpr int SECOND_MOUSE_FINGER = -2;

struct KeyBinding {
    SDL_Keycode code;
    bool withControl;
    Key key;
};

constexpr std::array<KeyBinding, 12> KEY_BINDINGS = {{
    {SDLK_BACKSPACE, false, Key::BACKSPACE},
    {SDLK_DELETE, false, Key::DELETE},
    {SDLK_LEFT, false, Key::LEFT},
    {SDLK_RIGHT, false, Key::RIGHT},
    {SDLK_HOME, false, Key::HOME},
    {SDLK_END, false, Key::END},
    {SDLK_RETURN, false, Key::ENTER},
    {SDLK_KP_ENTER, false, Key::ENTER},
    {SDLK_a, true, Key::SELECT_ALL},
    {SDLK_c, true, Key::COPY},
    {SDLK_x, true, Key::CUT},
    {SDLK_v, true, Key::PASTE},
}};

class MachineTime final : public TimeSource {
public:
    double now() const override { return milliseconds(std::chrono::system_clock::now()); }
    double uptime() const override { return 100000 + milliseconds(std::chrono::steady_clock::now()) - start; }

    static const MachineTime& instance() {
        static const MachineTime time;
        return time;
    }

private:
    static double milliseconds(auto time) {
        return std::chrono::duration<double, std::milli>(time.time_since_epoch()).count();
    }

    double start = milliseconds(std::chrono::steady_clock::now());
};

/// The processor time of the whole process, its painting threads included.
double processMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

std::string takeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> held(text, SDL_free);
    return text != nullptr ? text : "";
}

} // namespace

WindowHost::WindowHost(HostSetup hostSetup, const std::string& title, std::string_view icon)
    : Host(std::move(hostSetup), MachineTime::instance(), std::random_device()()),
      window(std::make_unique<Window>(title, get_screenWidth(), get_screenHeight())),
      audio(std::make_unique<MixerAudio>(resourcePath(""))), transport(std::make_unique<CurlTransport>()) {
    LostDisplay::watch();
    if (!icon.empty()) {
        window->set_icon(resourcePath(icon));
    }
}

WindowHost::~WindowHost() = default;

std::filesystem::path WindowHost::userDataFolder(const std::string& application) {
    const std::string folder = takeText(SDL_GetPrefPath(nullptr, application.c_str()));
    if (folder.empty()) {
        throw std::runtime_error(std::string("There is no folder for the user's data (") + SDL_GetError() + ").");
    }
    return folder;
}

void WindowHost::run() {
    const TimeSource& time = MachineTime::instance();
    double previous = time.uptime() - FRAME_MS;
    double due = time.uptime();
    nextReturn = due + RETURN_FREED_MS;
    while (!get_hasExited()) {
        waitUntil(due);
        const double now = time.uptime();
        hover(mouseDown ? std::nullopt : pointer);
        runFrame(std::min(now - std::exchange(previous, now), LONGEST_STEP_MS) / 1000);
        if (!get_hasExited() && !window->get_isMinimised()) {
            draw();
            returnFreedMemory(now);
        }
        due = isResting() ? now + RESTING_FRAME_MS : std::max(std::min(due, now) + FRAME_MS, now);
    }
}

bool WindowHost::isResting() const {
    return get_renderer() != nullptr && !get_renderer()->get_isStarted() && !mouseDown;
}

void WindowHost::returnFreedMemory(double now) {
    if (isResting() || now < nextReturn) {
        return;
    }
    nextReturn = now + RETURN_FREED_MS;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void WindowHost::waitUntil(double time) {
    const auto millisecondsLeft = [time] {
        return std::max(0, static_cast<int>(time - MachineTime::instance().uptime()));
    };
    const bool resting = isResting();
    SDL_Event event;
    while (!get_hasExited() && SDL_WaitEventTimeout(&event, millisecondsLeft()) != 0) {
        Loop::guard([&] { handle(event); });
        if (resting && SDL_PollEvent(nullptr) == 0) {
            return;
        }
    }
}

void WindowHost::draw() {
    // The picture of a stopped renderer stands still, so it is painted once and kept, and then only the native layer
    // can call for painting, over that picture. Asleep on the start screen that is the title, which lies on the native
    // layer and does not stop with the renderer: its movie and the start button's glow go on under the sleep mask and
    // show through it, dimmed, so they are painted again from time to time.
    const bool resting = isResting();
    const double now = MachineTime::instance().uptime();
    if (resting && !std::exchange(inputSincePaint, false) && now < nextRest) {
        return;
    }
    const double before = processMilliseconds();
    const Matrix toCanvas = window->toCanvas();
    if (!resting) {
        window->dropStill();
    } else if (!window->hasStill()) {
        window->keepStill(buildDrawList(toCanvas, Layers::RENDERER));
        shownDigest.reset();
    }
    const DrawList& list = buildDrawList(toCanvas, resting ? Layers::NATIVE : Layers::BOTH);
    if (const size_t digest = list.digest(); std::exchange(shownDigest, digest) == digest) {
        return;
    }
    if (!window->show(list, resting)) {
        shownDigest.reset();
        contextRestored();
    }
    // The first picture after the renderer stops is painted at once.
    nextRest = resting ? now + std::min((processMilliseconds() - before) / RESTING_SHARE, LONGEST_REST_MS) : 0;
}

void WindowHost::handle(const SDL_Event& event) {
    inputSincePaint = true;
    switch (event.type) {
    case SDL_QUIT:
        return exit();
    case SDL_WINDOWEVENT:
        return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
        return handleKeyboard(event);
    default:
        return;
    }
}

void WindowHost::repaintWhole() {
    window->repaintWhole();
}

void WindowHost::handleWindow(const SDL_Event& event) {
    // The window system may have lost what the window showed.
    shownDigest.reset();
    repaintWhole();
    if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        pointer.reset();
    }
    if (const bool showing = !window->get_isMinimised(); std::exchange(activated, showing) != showing) {
        sendApplicationEvent(showing ? ACTIVATE : DEACTIVATE);
    }
}

Point WindowHost::toScreen(Point inWindow) const {
    return window->toWindow().inverted().value_or(Matrix()).apply(inWindow);
}

void WindowHost::handleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    if (!moved && event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Point point = toScreen(moved ? Point(event.motion.x, event.motion.y) : Point(event.button.x, event.button.y));
    pointer = point;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown = true;
        secondFingerDown = (SDL_GetModState() & KMOD_CTRL) != 0;
    } else if (!mouseDown) {
        return;
    }
    mouseDown = event.type != SDL_MOUSEBUTTONUP;
    const auto send = moved ? &WindowHost::moveTouch : mouseDown ? &WindowHost::beginTouch : &WindowHost::endTouch;
    (this->*send)(MOUSE_FINGER, point);
    if (secondFingerDown) {
        (this->*send)(SECOND_MOUSE_FINGER, Point(get_screenWidth(), get_screenHeight()) - point);
    }
}

void WindowHost::handleFinger(const SDL_Event& event) {
    const Point size = window->get_size();
    const auto send = event.type == SDL_FINGERMOTION ? &WindowHost::moveTouch
                      : event.type == SDL_FINGERDOWN ? &WindowHost::beginTouch
                                                     : &WindowHost::endTouch;
    (this->*send)(static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF),
                  toScreen({event.tfinger.x * size.x, event.tfinger.y * size.y}));
}

void WindowHost::handleKeyboard(const SDL_Event& event) {
    const std::string longComposition = event.type == SDL_TEXTEDITING_EXT ? takeText(event.editExt.text) : "";
    KeyboardTarget* target = get_keyboardTarget();
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
        clearFocus();
        sendApplicationEvent(BACK_KEY);
    } else if (target == nullptr) {
        return;
    } else if (event.type == SDL_TEXTINPUT) {
        target->onText(event.text.text);
    } else if (event.type != SDL_KEYDOWN) {
        target->onComposition(event.type == SDL_TEXTEDITING ? event.edit.text : longComposition);
    } else {
        const bool control = (event.key.keysym.mod & KMOD_CTRL) != 0;
        for (const KeyBinding& binding : KEY_BINDINGS) {
            if (binding.code == event.key.keysym.sym && binding.withControl == control) {
                target->onKey(binding.key);
            }
        }
    }
}

void WindowHost::onTypingChanged(const Rectangle* area) {
    if (area == nullptr) {
        SDL_StopTextInput();
        return;
    }
    const Rectangle inWindow = window->toWindow().apply(*area);
    SDL_Rect candidates{static_cast<int>(inWindow.x), static_cast<int>(inWindow.y), static_cast<int>(inWindow.width),
                        static_cast<int>(inWindow.height)};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
}

Audio& WindowHost::get_audio() {
    return *audio;
}

Transport& WindowHost::get_transport() {
    return *transport;
}

std::string WindowHost::get_clipboard() {
    return takeText(SDL_GetClipboardText());
}

void WindowHost::set_clipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void WindowHost::upload(PixelBuffer& buffer) {
    window->get_painter().upload(buffer);
}

void WindowHost::browse(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::warning(std::string("The browser could not be opened: ") + SDL_GetError());
    }
}

} // namespace platform
