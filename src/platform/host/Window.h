#pragma once

#include "platform/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class DrawList;
class Painter;
class Presenter;

/// A resizable desktop window with an OpenGL ES context, which shows a screen of fixed size letterboxed.
class Window {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES.
    Window(const std::string& title, int screenWidth, int screenHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size the window opens at on a desktop whose usable part is `desktop`: of the screen's own shape in whole
    /// pixels, so that the picture fills it with no bar, as large as fits in most of the desktop's height and no
    /// larger than the screen.
    static Point openingSize(Point screen, Point desktop);

    /// From the screen to the canvas, which has at least the screen's resolution and the window's if that is higher.
    Matrix toCanvas() const;
    /// From the screen to the window's own points, in which the mouse is reported.
    Matrix toWindow() const;
    Point get_size() const;
    bool get_isMinimised() const;
    Painter& get_painter() { return *painter; }
    /// Shows a PNG file as the window's icon. One that cannot be read leaves the desktop's own, with a warning.
    void set_icon(const std::filesystem::path& png);

    /// Paints a list that was built for `toCanvas`, over the kept still picture when `overStill`, and shows what
    /// changed on it. Returns false when the context was lost and has been made anew, which also drops that picture.
    bool show(const DrawList& list, bool overStill = false);
    /// Paints and shows the whole picture the next time, as after the window was covered or resized.
    void repaintWhole();
    /// Paints a list built for `toCanvas` without showing it, and keeps the picture to paint later lists over.
    void keepStill(const DrawList& list);
    /// Whether a still picture is kept for the window as it is now.
    bool hasStill();
    void dropStill();

private:
    void open(const std::string& title);
    void makeContext();
    void findSubBufferCopy();
    /// Whether the painter paints into its own canvas or straight into the window.
    void chooseCanvas(int width, int height);
    void present(const Rectangle& area, Point size);
    void close();
    Point drawableSize() const;
    std::pair<int, int> canvasSize() const;
    Matrix fitInto(Point size) const;

    Rectangle screen;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Presenter> presenter;
    /// The window system's copy of part of the back buffer to the window, which leaves the back buffer as it was; null
    /// where there is none, and then every frame is swapped whole.
    void (*copySubBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
    bool showWhole = true;
    /// The size of the back buffer: the window's when it was last shown, or when the context was made.
    Point shownSize;
    /// The parts of the back buffer copied to the window this frame.
    std::vector<Rectangle> copies;
    RectangleJoiner joiner;
};

} // namespace platform
