// Opens a window, resizes it at once, before its first frame, as a desktop that fits every window to its place when it
// maps it would, and shows the screen in four quarters of their own colours until it is asked to end. It prints
// "shown" once the first frame is on the window. Usage: resized-window WIDTH HEIGHT
#include "platform/display/DrawList.h"
#include "platform/host/Window.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr double SCREEN_WIDTH = 720;
constexpr double SCREEN_HEIGHT = 1280;

/// Red, green, blue and white, from the top left; a picture cut or out of place shows the wrong colour somewhere.
void paintQuarters(platform::DrawList& list, const platform::Matrix& toCanvas) {
    using platform::Rectangle;
    list.reset(toCanvas.apply(Rectangle(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)));
    platform::DrawState state;
    state.matrix = toCanvas;
    const double width = SCREEN_WIDTH / 2;
    const double height = SCREEN_HEIGHT / 2;
    list.addRectangle(Rectangle(0, 0, width, height), 0xFF0000, state);
    list.addRectangle(Rectangle(width, 0, width, height), 0x00FF00, state);
    list.addRectangle(Rectangle(0, height, width, height), 0x0000FF, state);
    list.addRectangle(Rectangle(width, height, width, height), 0xFFFFFF, state);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: resized-window WIDTH HEIGHT\n", stderr);
        return 2;
    }
    try {
        platform::Window window("Resized window", SCREEN_WIDTH, SCREEN_HEIGHT);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), std::stoi(argv[1]), std::stoi(argv[2]));
        platform::DrawList list;
        for (bool first = true;; first = false) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) {
                    return 0;
                }
            }
            paintQuarters(list, window.toCanvas());
            window.show(list);
            if (first) {
                std::puts("shown");
                std::fflush(stdout);
            }
            SDL_Delay(16);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
