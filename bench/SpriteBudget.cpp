/*
 * Draws 5,000 moving, half-clear squares through the display tree and compares the time with two
 * rivals: a draw list built once, and SDL's renderer. For each frame of ours, every child is
 * moved, the list is rebuilt and then painted; `placeOf` gives the tree and SDL the same
 * positions. The window's context and SDL's share one thread, so ours must be made current again
 * after SDL has drawn, and once more at the end.
 */
#include "SpriteBudget.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/host/Window.h"
#include "platform/render/Painter.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace bench {

using namespace platform;

namespace {

constexpr int SPRITES = 5000;
constexpr int SIDE = 16;
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int ROUNDS = 301;

Point placeOf(int sprite, int frame) {
    // The remainder keeps the whole square on the screen: x is at most 703.25, so its right edge
    // is at most 719.25 of 720. Sprite 100 in frame 1 lands at (183.25, 1254.25). The quarter
    // keeps squares off whole pixels.
    return {(sprite * 37 + frame * 3) % (WIDTH - SIDE) + 0.25, (sprite * 101 + frame * 2) % (HEIGHT - SIDE) + 0.25};
}

Ref<PixelBuffer> halfClearSquare() {
    auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = SIDE;
    // With the same value in all four bytes of a pixel, the order of the channels makes no
    // difference.
    buffer->data.assign(SIDE * SIDE * 4, 128);
    return buffer;
}

/// The same sprites through SDL's batching renderer, on the same driver and into a target of the same size.
class SdlRival {
public:
    explicit SdlRival(const PixelBuffer& square) {
        // SDL reads the driver and batching hints when it creates the renderer, and the scale
        // quality when it creates a texture, so all three are set first.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, SDL_WINDOW_HIDDEN, &window, &renderer) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
        SDL_UpdateTexture(texture, nullptr, square.data.data(), SIDE * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(
            renderer, SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT));
    }
    ~SdlRival() {
        // Destroying the renderer frees its textures too, including the target, whose pointer is
        // not kept. It goes before the window it draws to.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    void draw(int frame) {
        SDL_RenderClear(renderer);
        for (int i = 0; i < SPRITES; ++i) {
            const Point place = placeOf(i, frame);
            const SDL_FRect area{static_cast<float>(place.x), static_cast<float>(place.y), SIDE, SIDE};
            SDL_RenderCopyF(renderer, texture, nullptr, &area);
        }
        // With batching, SDL may still hold the copies back; without the flush the clock could
        // stop before they reached the driver.
        SDL_RenderFlush(renderer);
        Painter::finish();
    }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

} // namespace

void measureSprites(Report& report) {
    Window window("sprites", WIDTH, HEIGHT);
    // This captures whatever window and context are current now, so it has to come before SDL's
    // rival creates its own.
    const auto useOurContext = [ourWindow = SDL_GL_GetCurrentWindow(), ourContext = SDL_GL_GetCurrentContext()] {
        SDL_GL_MakeCurrent(ourWindow, ourContext);
    };
    const auto paint = [&](const DrawList& list) {
        window.get_painter().paint(list, WIDTH, HEIGHT);
        Painter::finish();
    };

    const auto square = halfClearSquare();
    const auto texture = make<Texture>(square, Rectangle(0, 0, SIDE, SIDE), 1);
    const auto root = make<Sprite>();
    for (int i = 0; i < SPRITES; ++i) {
        root->addChild(make<Image>(texture));
    }
    int frame = 0;
    const auto build = [&](DrawList& list) {
        ++frame;
        int sprite = 0;
        for (const auto& child : root->get_children()) {
            const Point place = placeOf(sprite++, frame);
            child->moveTo(place.x, place.y);
        }
        list.reset({0, 0, WIDTH, HEIGHT});
        root->draw(list, {});
    };

    DrawList prebuilt;
    DrawList moving;
    build(prebuilt);
    const auto throughTheTree = [&] {
        build(moving);
        paint(moving);
    };
    // Both rivals share `paint`, so what the ratio shows beyond 1 is chiefly the cost of moving
    // the sprites and rebuilding the list.
    const auto times = race(ROUNDS, {throughTheTree, [&] { paint(prebuilt); }});
    report.add("5,000 sprites, against one prebuilt draw", times[0] / times[1], 1.10, "x");
    {
        // Each rival pays for one change of context.
        SdlRival sdl(*square);
        const auto ours = [&] {
            useOurContext();
            throughTheTree();
        };
        // Ours runs first in each round and advances `frame`; SDL then draws that same frame, so
        // both place the squares alike.
        const auto rivals = race(ROUNDS, {ours, [&] { sdl.draw(frame); }});
        report.add("5,000 sprites, against SDL's renderer", rivals[0] / rivals[1], 1.0, "x");
    }
    // SDL's rival is destroyed by now, and the window still needs its own context current for
    // whatever follows, its destruction included.
    useOurContext();
}

} // namespace bench
