/*
 * Keeps a rectangle's four corners ready to draw: a change of size coordinates, colour or fade
 * goes through rebuild, so draw and QuadBatch read finished corners and compute nothing.
 */
#include "platform/display/Quad.h"

namespace platform {

Quad::Quad(double width, double height, Color color) : area(0, 0, width, height), tint(color) {
    rebuild();
}

Quad::Quad(double width, double height, const Rectangle& textureCoordinates)
    : area(0, 0, width, height), coordinates(textureCoordinates) {
    rebuild();
}

void Quad::set_color(Color value) {
    tint = value;
    rebuild();
}

void Quad::setVerticalFade(double topAlpha, double bottomAlpha) {
    alphaAtTop = topAlpha;
    alphaAtBottom = bottomAlpha;
    rebuild();
}

void Quad::rebuild() {
    corners = makeQuad(area, coordinates, tint, alphaAtTop);
    // Corners 2 and 3 form the bottom edge, so only they take the lower alpha; the first two keep
    // the upper one.
    if (alphaAtBottom != alphaAtTop) {
        const QuadCorners lower = makeQuad(area, coordinates, tint, alphaAtBottom);
        corners[2] = lower[2];
        corners[3] = lower[3];
    }
}

std::optional<Rectangle> Quad::measure(const Matrix& matrix) const {
    return matrix.apply(area);
}

void Quad::draw(DrawList& list, const DrawState& state) {
    list.add(get_buffer(), {&corners, 1}, state);
}

} // namespace platform
