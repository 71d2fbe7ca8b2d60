// Shows frames in which a few small things move, in a window of the given size, and after each frame compares what
// the window shows, read from the display, with what presenting the whole canvas shows. Only the parts that changed
// are painted, scaled into the back buffer and copied to the window, so this is where a stale or misplaced part would
// show. The window must lie wholly on the display. Prints one line and ends with 0 when every frame matched; saves the
// first frame that did not, both ways, and ends with 1. Usage: partly-presented WIDTH HEIGHT FRAMES FOLDER
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/host/Window.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using platform::Rectangle;

constexpr double SCREEN_WIDTH = 720;
constexpr double SCREEN_HEIGHT = 1280;
constexpr int SIDE = 64;

/// Colours that change smoothly, so that a scaled pixel takes something of each of its neighbours.
platform::Ref<platform::PixelBuffer> gradients() {
    auto buffer = platform::make<platform::PixelBuffer>();
    buffer->width = buffer->height = SIDE;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            buffer->data.insert(buffer->data.end(),
                                {static_cast<std::uint8_t>(x * 53 + y), static_cast<std::uint8_t>(y * 29),
                                 static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x < 8 ? 128 : 255)});
        }
    }
    buffer->mapCover();
    return buffer;
}

/// Small pictures and squares of colour at places of the screen that need not be whole pixels, one of which moves or
/// changes colour each frame.
class Movers {
public:
    explicit Movers(std::uint64_t seed) : random(seed) {
        for (Mover& mover : movers) {
            mover = anyMover();
        }
    }

    void step() { movers.at(random() % movers.size()) = anyMover(); }

    void draw(platform::DrawList& list, platform::PixelBuffer* buffer, const platform::Matrix& toCanvas) const {
        list.reset(toCanvas.apply(Rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)));
        platform::DrawState state;
        state.matrix = toCanvas;
        const platform::QuadCorners ground =
            platform::makeQuad(Rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT), {0.2, 0.2, 0.6, 0.6});
        list.add(buffer, {&ground, 1}, state);
        for (const Mover& mover : movers) {
            if (mover.color) {
                list.addRectangle(mover.place, *mover.color, state);
            } else {
                const platform::QuadCorners quad = platform::makeQuad(mover.place, {mover.u, mover.v, 0.3, 0.3});
                list.add(buffer, {&quad, 1}, state);
            }
        }
    }

private:
    struct Mover {
        Rectangle place;
        std::optional<platform::Color> color;
        double u = 0;
        double v = 0;
    };

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    Mover anyMover() {
        const double wide = between(1, 160);
        const double high = between(1, 160);
        Mover mover{Rectangle(between(-wide / 2, SCREEN_WIDTH), between(-high / 2, SCREEN_HEIGHT), wide, high)};
        if (random() % 3 == 0) {
            mover.color = static_cast<platform::Color>(random() & 0xFFFFFF);
        }
        mover.u = between(0, 0.7);
        mover.v = between(0, 0.7);
        return mover;
    }

    std::mt19937_64 random;
    std::array<Mover, 8> movers{};
};

/// What the window shows, as the display holds it.
platform::Picture readWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("The window is not an X window.");
    }
    Display* display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    XImage* image =
        XGetImage(display, info.info.x11.window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("The window cannot be read.");
    }
    // Pixels of 32 bits, blue first, as a display of 24 planes holds them; others are read one by one.
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                       image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    platform::Bytes pixels(static_cast<size_t>(attributes.width) * attributes.height * 4, 255);
    std::uint8_t* into = pixels.data();
    for (int y = 0; y < attributes.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
        for (int x = 0; x < attributes.width; ++x, into += 4) {
            if (plain) {
                into[0] = row[x * 4 + 2];
                into[1] = row[x * 4 + 1];
                into[2] = row[x * 4];
                continue;
            }
            const unsigned long pixel = XGetPixel(image, x, y);
            into[0] = static_cast<std::uint8_t>(pixel >> 16);
            into[1] = static_cast<std::uint8_t>(pixel >> 8);
            into[2] = static_cast<std::uint8_t>(pixel);
        }
    }
    XDestroyImage(image);
    return {attributes.width, attributes.height, std::move(pixels)};
}

int differences(const platform::Picture& one, const platform::Picture& other) {
    if (one.get_width() != other.get_width() || one.get_height() != other.get_height()) {
        return one.get_width() * one.get_height();
    }
    int count = 0;
    for (int y = 0; y < one.get_height(); ++y) {
        for (int x = 0; x < one.get_width(); ++x) {
            count += one.at(x, y) != other.at(x, y) ? 1 : 0;
        }
    }
    return count;
}

void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: partly-presented WIDTH HEIGHT FRAMES FOLDER\n", stderr);
        return 2;
    }
    try {
        platform::Window window("Partly presented", SCREEN_WIDTH, SCREEN_HEIGHT);
        const int width = std::stoi(argv[1]);
        const int height = std::stoi(argv[2]);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
        // Read from the display, every pixel of the window must lie on it.
        SDL_SetWindowPosition(SDL_GL_GetCurrentWindow(), 0, 0);
        const int frames = std::stoi(argv[3]);
        const std::filesystem::path folder = argv[4];
        const auto buffer = gradients();
        Movers movers(width * 7919 + height);
        platform::DrawList list;
        // The first frames show the window at its new size, whole.
        for (int frame = 0; frame < 3; ++frame) {
            pumpEvents();
            movers.draw(list, buffer.get(), window.toCanvas());
            window.show(list);
        }
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &drawableWidth, &drawableHeight);
        if (drawableWidth != width || drawableHeight != height) {
            std::fprintf(stderr, "error: the window is %d x %d, not %d x %d\n", drawableWidth, drawableHeight, width,
                         height);
            return 1;
        }
        const platform::Painter& painter = window.get_painter();
        // Only where the window system copies part of a back buffer to the window is the back buffer kept, and only
        // then does the painter paint on a window that shows its canvas one to one: else every frame is swapped whole.
        const bool canvasFits = painter.get_canvasWidth() == width && painter.get_canvasHeight() == height;
        if (canvasFits && !painter.get_paintsOnWindow()) {
            std::fputs("error: the window system copies no part of a back buffer, and every frame is swapped whole\n",
                       stderr);
            return 1;
        }
        int inPart = 0;
        for (int frame = 0; frame < frames; ++frame) {
            pumpEvents();
            movers.step();
            movers.draw(list, buffer.get(), window.toCanvas());
            window.show(list);
            inPart += painter.get_paintedWhole() ? 0 : 1;
            const platform::Picture shown = readWindow();
            window.repaintWhole();
            window.show(list);
            const platform::Picture whole = readWindow();
            if (const int count = differences(shown, whole); count != 0) {
                shown.savePng(folder / "in-part.png");
                whole.savePng(folder / "whole.png");
                std::printf("frame %d of a window of %d x %d: %d pixels differ from the whole present\n", frame,
                            whole.get_width(), whole.get_height(), count);
                return 1;
            }
        }
        // Each frame moves one small thing: painting whole must be the exception, or nothing was shown in part.
        if (inPart < frames * 9 / 10) {
            std::fprintf(stderr, "error: only %d of %d frames were painted in part\n", inPart, frames);
            return 1;
        }
        const bool canvasShownAsItIs = painter.get_canvasWidth() <= width && painter.get_canvasHeight() <= height;
        const char* way = painter.get_paintsOnWindow() ? "painted on the window"
                          : canvasShownAsItIs          ? "its canvas shown one to one"
                                                       : "its canvas scaled into it";
        std::printf("%d frames of a window of %d x %d, %s, %d of them painted in part: each showed the whole "
                    "present's pixels\n",
                    frames, width, height, way, inPart);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
