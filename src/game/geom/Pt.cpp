/*
 * Measures and moves between points: distance, length and interpolate take in the height, while
 * theta, angle and polar work in the ground plane.
 */
#include "game/geom/Pt.h"

#include "platform/base/Text.h"

#include <cmath>

namespace game {

double Pt::distance(const Pt& from, const Pt& to) {
    return std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
}

double Pt::theta(const Pt& from, const Pt& to) {
    const Point way = to - from;
    // Only x and y are compared, so points that differ in height alone also give NaN.
    if (way == Point()) {
        return std::nan("");
    }
    const double turn = std::atan2(way.y, way.x);
    // atan2 gives negative angles for negative y: straight along -y is -PI / 2 and becomes 3 * PI
    // / 2, or 270 degrees.
    return turn < 0 ? turn + 2 * PI : turn;
}

double Pt::angle(const Pt& from, const Pt& to) {
    return theta(from, to) * 180 / PI;
}

Pt Pt::polar(const Pt& origin, double radius, double theta) {
    return {origin.x + std::cos(theta) * radius, origin.y + std::sin(theta) * radius, origin.z};
}

Pt Pt::interpolate(const Pt& from, const Pt& to, double fraction) {
    if (fraction <= 0) {
        return from;
    }
    if (fraction >= 1) {
        return to;
    }
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction), std::lerp(from.z, to.z, fraction)};
}

double Pt::length() const {
    return std::hypot(x, y, z);
}

std::string Pt::toString() const {
    return "x:" + text::fromNumber(x) + " y:" + text::fromNumber(y) + " z:" + text::fromNumber(z);
}

} // namespace game
