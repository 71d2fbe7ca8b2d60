#include "platform/render/CanvasCut.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Whether each of the quad's texture coordinates at its bottom right corner is what the other three give it on a
/// plane, so that both of its triangles lay the texture alike and any part of the quad is drawn as the quad draws it,
/// and whether its corners are of one colour. Texture coordinates are held in single floats, and so may miss the plane
/// by their last bits; a colour cut between two corners would have to be rounded to a whole step, and a gradient so
/// cut would no longer be the one drawn whole.
bool laysItsValuesEvenly(const QuadCorners& quad) {
    constexpr double CLOSE = 1.0 / (1 << 20);
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const auto even = [](double first, double second, double third, double fourth) {
        return std::abs(second + third - first - fourth) <= CLOSE;
    };
    return even(topLeft.u, topRight.u, bottomLeft.u, bottomRight.u) &&
           even(topLeft.v, topRight.v, bottomLeft.v, bottomRight.v) &&
           std::ranges::all_of(quad, [&quad](const Vertex& corner) { return corner.color == quad[0].color; });
}

/// The corner that the quad has at these fractions of its width and its height from its top left one.
Vertex cornerAt(const QuadCorners& quad, float x, float y, double across, double down) {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const auto value = [&](double first, double second, double third, double fourth) {
        return (first + (second - first) * across) * (1 - down) + (third + (fourth - third) * across) * down;
    };
    Vertex corner{x, y, static_cast<float>(value(topLeft.u, topRight.u, bottomLeft.u, bottomRight.u)),
                  static_cast<float>(value(topLeft.v, topRight.v, bottomLeft.v, bottomRight.v))};
    corner.color = topLeft.color;
    return corner;
}

} // namespace

bool liesOnCanvas(const QuadCorners& quad, float width, float height) {
    return std::ranges::all_of(quad, [&](const Vertex& corner) {
        return corner.x >= 0 && corner.x <= width && corner.y >= 0 && corner.y <= height;
    });
}

Reach cutToCanvas(QuadCorners& quad, float width, float height) {
    if (liesOnCanvas(quad, width, height)) {
        return Reach::WITHIN;
    }
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const bool finite = std::ranges::all_of(
        quad, [](const Vertex& corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); });
    const bool upright = finite && topLeft.x == bottomLeft.x && topRight.x == bottomRight.x &&
                         topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x != topRight.x &&
                         topLeft.y != bottomLeft.y;
    if (!upright || !laysItsValuesEvenly(quad)) {
        return Reach::BEYOND;
    }
    const QuadCorners whole = quad;
    for (Vertex& corner : quad) {
        const float x = std::clamp(corner.x, 0.0f, width);
        const float y = std::clamp(corner.y, 0.0f, height);
        if (x != corner.x || y != corner.y) {
            corner = cornerAt(whole, x, y, (double{x} - topLeft.x) / (double{topRight.x} - topLeft.x),
                              (double{y} - topLeft.y) / (double{bottomLeft.y} - topLeft.y));
        }
    }
    return Reach::WITHIN;
}

} // namespace platform
