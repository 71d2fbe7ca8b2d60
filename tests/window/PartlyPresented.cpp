// Shows frames in which a few small things move, in a window of the given size, and after each frame compares what
// the window's back buffer holds with what presenting the whole canvas gives. Where the window shows the screen
// scaled, only the parts that changed are scaled into it, so this is where a stale or misplaced part would show.
// Prints one line and ends with 0 when every frame matched; saves the first frame that did not, both ways, and ends
// with 1. Usage: partly-presented WIDTH HEIGHT FRAMES FOLDER
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/host/Window.h"
#include "platform/render/Picture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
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

/// What the window's back buffer holds, which is what the window shows: it is copied to the window and never swapped.
platform::Picture readWindow() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    platform::Bytes pixels(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window's rows come bottom first.
    platform::Bytes turned(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * row, row, turned.data() + y * row);
    }
    return {width, height, std::move(turned)};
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
        if (SDL_GL_GetProcAddress("glXCopySubBufferMESA") == nullptr) {
            std::fputs("error: the window system copies no part of a back buffer, and every frame is swapped whole\n",
                       stderr);
            return 1;
        }
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), std::stoi(argv[1]), std::stoi(argv[2]));
        const int frames = std::stoi(argv[3]);
        const std::filesystem::path folder = argv[4];
        const auto buffer = gradients();
        Movers movers(std::stoi(argv[1]) * 7919 + std::stoi(argv[2]));
        platform::DrawList list;
        // The first frames show the window at its new size, whole.
        for (int frame = 0; frame < 3; ++frame) {
            pumpEvents();
            movers.draw(list, buffer.get(), window.toCanvas());
            window.show(list);
        }
        for (int frame = 0; frame < frames; ++frame) {
            pumpEvents();
            movers.step();
            movers.draw(list, buffer.get(), window.toCanvas());
            window.show(list);
            const platform::Picture inPart = readWindow();
            window.repaintWhole();
            window.show(list);
            const platform::Picture whole = readWindow();
            if (const int count = differences(inPart, whole); count != 0) {
                inPart.savePng(folder / "in-part.png");
                whole.savePng(folder / "whole.png");
                std::printf("frame %d of a window of %d x %d: %d pixels differ from the whole present\n", frame,
                            whole.get_width(), whole.get_height(), count);
                return 1;
            }
        }
        const platform::Picture last = readWindow();
        std::printf("%d frames of a window of %d x %d: each gave the whole present's pixels\n", frames,
                    last.get_width(), last.get_height());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
