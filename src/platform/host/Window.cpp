#include "platform/host/Window.h"

#include "platform/base/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/Presenter.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>
#include <stdexcept>

namespace platform {

namespace {

/// How much of the desktop's height the window takes at first.
constexpr double DESKTOP_SHARE = 0.92;
/// Each copy of the back buffer to the window waits for the window system's answer, which costs the game about as
/// much processor as a virtual display spends copying 100,000 pixels. Parts of the back buffer are copied together
/// where that copies no more than this many pixels more, which leaves room for displays that copy dearer; the back
/// buffer holds the last frame around them.
constexpr double COPY_PIXELS = 256 * 256;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

void startVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // With neither kind of display named, the video drivers would only add lines of their own to the player's one.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != 0;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("There is no display.");
    }
    // Only the kind of display that is named is tried, unless the user chose a driver.
    if (isSet("DISPLAY") != isSet("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "x11" : "wayland", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("There is no display");
    }
    // Without a display SDL falls back on a driver that shows nothing, which only helps whoever asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        throw std::runtime_error("There is no display.");
    }
    SDL_StopTextInput();
}

} // namespace

Window::Window(const std::string& title, int screenWidth, int screenHeight) : screen(0, 0, screenWidth, screenHeight) {
    try {
        startVideo();
        open(title);
        makeContext();
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

Point Window::openingSize(Point screen, Point desktop) {
    const double scale = std::min({1.0, desktop.x / screen.x, desktop.y * DESKTOP_SHARE / screen.y});
    const int width = static_cast<int>(screen.x);
    const int height = static_cast<int>(screen.y);
    // Only whole multiples of the shape's smallest size in whole pixels, such as 9 x 16, are scaled evenly both ways:
    // a side rounded on its own would leave a row or a column of bar.
    const int shape = std::gcd(width, height);
    const int multiple = static_cast<int>(std::floor(shape * scale));
    if (multiple < 1) {
        return Point(std::floor(width * scale), std::floor(height * scale));
    }
    const int across = width / shape;
    const int down = height / shape;
    return Point(across * multiple, down * multiple);
}

void Window::open(const std::string& title) {
    SDL_Rect desktop{};
    const Point size = SDL_GetDisplayUsableBounds(0, &desktop) == 0
                           ? openingSize(Point(screen.width, screen.height), Point(desktop.w, desktop.h))
                           : Point(screen.width, screen.height);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        fail("A window with OpenGL ES 3.0 cannot be opened");
    }
    SDL_SetWindowMinimumSize(window, static_cast<int>(screen.width / 4), static_cast<int>(screen.height / 4));
}

void Window::set_icon(const std::filesystem::path& png) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &width, &height, nullptr, 4),
                                                           stbi_image_free);
    SDL_Surface* surface =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)
               : nullptr;
    if (surface == nullptr) {
        Log::warning("The window's icon cannot be read from " + png.string() + ".");
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::makeContext() {
    // A driver reports a reset only to a context that asked for it, and not every driver can.
    for (const auto notification : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, notification);
        context = SDL_GL_CreateContext(window);
        if (context != nullptr) {
            // The driver gives the back buffer the window's size as the context is made current, and keeps it until a
            // swap, also for a window that the desktop resizes as it maps it, before its first frame.
            shownSize = drawableSize();
            SDL_GL_SetSwapInterval(1);
            painter = std::make_unique<Painter>();
            presenter = std::make_unique<Presenter>();
            findSubBufferCopy();
            showWhole = true;
            return;
        }
    }
    fail("OpenGL ES 3.0 is not available");
}

void Window::findSubBufferCopy() {
    // Only a context of the X window system's own GL can copy part of its back buffer; with any other, the whole
    // window is swapped.
    copySubBuffer = nullptr;
    using Current = void* (*)();
    using Extensions = const char* (*)(void*, int);
    const auto currentContext = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto currentDisplay = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (currentContext == nullptr || currentDisplay == nullptr || currentDrawable == nullptr || extensions == nullptr ||
        currentContext() != context) {
        return;
    }
    display = currentDisplay();
    drawable = currentDrawable();
    const char* names = display != nullptr ? extensions(display, 0) : nullptr;
    if (names == nullptr || drawable == 0 ||
        (std::string(names) + ' ').find("GLX_MESA_copy_sub_buffer ") == std::string::npos) {
        return;
    }
    copySubBuffer = reinterpret_cast<decltype(copySubBuffer)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

void Window::close() {
    presenter.reset();
    painter.reset();
    SDL_GL_DeleteContext(context);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Point Window::get_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Point(width, height);
}

Point Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Point(width, height);
}

bool Window::get_isMinimised() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Matrix Window::fitInto(Point size) const {
    const double scale = std::min(size.x / screen.width, size.y / screen.height);
    return Matrix::scaling(scale, scale)
        .then(Matrix::translation(std::round((size.x - screen.width * scale) / 2),
                                  std::round((size.y - screen.height * scale) / 2)));
}

Matrix Window::toWindow() const {
    return fitInto(get_size());
}

Matrix Window::toCanvas() const {
    const double scale = std::max(1.0, fitInto(drawableSize()).a);
    return Matrix::scaling(std::round(screen.width * scale) / screen.width,
                           std::round(screen.height * scale) / screen.height);
}

std::pair<int, int> Window::canvasSize() const {
    const Rectangle canvas = toCanvas().apply(screen);
    return {static_cast<int>(std::lround(canvas.width)), static_cast<int>(std::lround(canvas.height))};
}

void Window::chooseCanvas(int width, int height) {
    // A back buffer that is never swapped keeps the last frame; where it shows the canvas one to one, it can be the
    // canvas, and then nothing is left to scale into it.
    painter->paintOnWindow(copySubBuffer != nullptr && painter->get_canPaintOnWindow() &&
                           drawableSize() == Point(width, height));
}

void Window::keepStill(const DrawList& list) {
    const auto [width, height] = canvasSize();
    chooseCanvas(width, height);
    painter->paint(list, width, height);
    painter->keepCanvas();
}

bool Window::hasStill() {
    const auto [width, height] = canvasSize();
    chooseCanvas(width, height);
    return painter->hasKept(width, height);
}

void Window::dropStill() {
    painter->forgetKept();
}

void Window::repaintWhole() {
    painter->repaintWhole();
    showWhole = true;
}

void Window::present(const Rectangle& area, Point size) {
    const int height = static_cast<int>(size.y);
    if (copySubBuffer == nullptr) {
        presenter->present(*painter, area, size);
        SDL_GL_SwapWindow(window);
        return;
    }
    // The back buffer is never swapped, so it still holds the last frame, and only what changed on the canvas needs
    // scaling into it and copying to the window.
    const bool resized = size != std::exchange(shownSize, size);
    if (std::exchange(showWhole, false) || resized || painter->get_paintedWhole()) {
        presenter->present(*painter, area, size);
        copySubBuffer(display, this->drawable, 0, 0, static_cast<int>(size.x), height);
        return;
    }
    const std::span<const Rectangle> parts = presenter->presentPart(*painter, area, size, painter->get_painted());
    copies.assign(parts.begin(), parts.end());
    joiner.join(copies, copies.size(), COPY_PIXELS);
    for (const Rectangle& part : copies) {
        copySubBuffer(display, this->drawable, static_cast<int>(part.x), static_cast<int>(part.y),
                      static_cast<int>(part.width), static_cast<int>(part.height));
    }
}

bool Window::show(const DrawList& list, bool overStill) {
    const auto [width, height] = canvasSize();
    const Point drawable = drawableSize();
    if (copySubBuffer != nullptr && drawable != shownSize) {
        // The driver gives a back buffer that is never swapped the window's new size only at a swap: until then the
        // copy of a part beyond the old size fails, and the picture is cut.
        SDL_GL_SwapWindow(window);
    }
    chooseCanvas(width, height);
    if (overStill) {
        painter->paintOverKept(list, width, height);
    } else {
        painter->paint(list, width, height);
    }
    present(fitInto(drawable).apply(screen), drawable);
    if (!Painter::contextIsLost()) {
        return true;
    }
    presenter.reset();
    painter.reset();
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    makeContext();
    return false;
}

} // namespace platform
