#pragma once

#include "platform/display/DrawList.h"

#include <span>
#include <vector>

namespace platform {

class Painter;

/// Shows a painter's canvas in the window that the context draws on, scaled into a rectangle of it: whole, or only the
/// parts that the last paint changed, drawn from the painter's own buffers. It needs its context to be current for all
/// its life.
class Presenter {
public:
    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Scales the canvas into a rectangle of the window, which is black around it. On the window, the canvas is already
    /// there.
    void present(Painter& painter, const Rectangle& area, Point windowSize);
    /// Scales only these rectangles of the canvas into the same rectangle of the window as `present` does, which
    /// must have been shown before, and gives the rectangles of the window that changed.
    std::span<const Rectangle> presentPart(Painter& painter, const Rectangle& area, Point windowSize,
                                           std::span<const Rectangle> parts);

private:
    /// Whether the rectangle of the window shows the canvas at its own size.
    static bool isOneToOne(const Painter& painter, const Rectangle& area);
    Rectangle windowArea(const Painter& painter, const Rectangle& part, const Rectangle& area, int windowHeight) const;
    /// Draws the quads, under each of the scissors if there are any.
    void drawPresented(Painter& painter, Point windowSize, unsigned sampler, std::span<const Rectangle> scissors);

    std::vector<Rectangle> presented;
    /// The quads of the window that show the canvas: each part shown pixel for pixel, or the whole canvas.
    std::vector<QuadCorners> presentedQuads;
    unsigned presentProgram;
    /// Filters between texels, for the canvas scaled; shown one to one, it takes the painter's nearest texel.
    unsigned scaledSampler = 0;
};

} // namespace platform
