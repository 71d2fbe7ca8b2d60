/*
 * Turns lines, borders and textured polygons into quads and appends them to the batch in the
 * shape's own space.
 */
#include "platform/display/Shape.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Shape::drawLine(Point from, Point to, double thickness, Color color, double alpha) {
    const Point way = to - from;
    const QuadCorners quad = makeQuad({0, -thickness / 2, way.length(), thickness}, {}, color, alpha);
    // The quad lies along the x axis, centred on it, and is then turned and moved to its start:
    // from (0, 0) to (3, 4) it is 5 long.
    append(nullptr, {&quad, 1}, Matrix::rotation(std::atan2(way.y, way.x)).then(Matrix::translation(from.x, from.y)));
}

void Shape::fillRectangle(const Rectangle& area, Color color, double alpha) {
    const QuadCorners quad = makeQuad(area, {}, color, alpha);
    append(nullptr, {&quad, 1});
}

void Shape::strokeRectangle(const Rectangle& area, double thickness, Color color, double alpha) {
    for (const Rectangle& side : sidesOf(area, thickness)) {
        fillRectangle(side, color, alpha);
    }
}

std::array<Rectangle, 4> Shape::sidesOf(const Rectangle& area, double thickness) {
    const double half = thickness / 2;
    // The sides must not overlap, or a translucent border would show its corners twice. For a 100
    // by 50 area and thickness 2, top and bottom are 102 wide and the others 48 high.
    return {Rectangle(area.x - half, area.y - half, area.width + thickness, thickness),
            Rectangle(area.x - half, area.bottom() - half, area.width + thickness, thickness),
            Rectangle(area.x - half, area.y + half, thickness, area.height - thickness),
            Rectangle(area.right() - half, area.y + half, thickness, area.height - thickness)};
}

void Shape::fillFan(std::span<const Point> points, const Texture& texture, const Matrix& textureMatrix) {
    const Matrix toTexture = textureMatrix.inverted().value_or(Matrix());
    const auto corner = [&](Point point) {
        // The texture may be a region of an atlas, so its neighbours must never be sampled.
        const Point inside = toTexture.apply(point);
        // Half a pixel, in points: 0.25 at scale 2.
        const double margin = 0.5 / texture.get_scale();
        const Rectangle at =
            texture.coordinates({std::max(margin, std::min(inside.x, texture.get_width() - margin)),
                                 std::max(margin, std::min(inside.y, texture.get_height() - margin)), 0, 0});
        return makeQuad({point.x, point.y, 0, 0}, at).front();
    };
    for (size_t i = 2; i < points.size(); ++i) {
        // A triangle is a quad with its last corner doubled. Fewer than three points draw nothing.
        const QuadCorners triangle = {corner(points[0]), corner(points[i - 1]), corner(points[i]), corner(points[i])};
        append(texture.get_buffer(), {&triangle, 1});
    }
}

} // namespace platform
