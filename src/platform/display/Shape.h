#pragma once

#include "platform/display/QuadBatch.h"

namespace platform {

class Texture;

/// Lines, rectangles and textured polygons, drawn in the order given. `reset` clears them.
class Shape : public QuadBatch {
public:
    void drawLine(Point from, Point to, double thickness, Color color, double alpha = 1);
    void fillRectangle(const Rectangle& area, Color color, double alpha = 1);
    /// A border centred on the rectangle's edge.
    void strokeRectangle(const Rectangle& area, double thickness, Color color, double alpha = 1);
    /// Fills the fan from the first point over the others. `textureMatrix` places the texture in the shape's space;
    /// beyond the texture its edge goes on.
    void fillFan(std::span<const Point> points, const Texture& texture, const Matrix& textureMatrix);

    /// The four rectangles that make up a border.
    static std::array<Rectangle, 4> sidesOf(const Rectangle& area, double thickness);
};

} // namespace platform
