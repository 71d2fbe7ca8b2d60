#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace game {

/// A point with a height.
struct Pt : Point {
    double z = 0;

    constexpr Pt(double atX = 0, double atY = 0, double atZ = 0) : Point(atX, atY), z(atZ) {}

    static double distance(const Pt& from, const Pt& to);
    /// The direction in the ground plane, from 0 up to a full turn; NaN between equal points.
    static double theta(const Pt& from, const Pt& to);
    /// `theta` in degrees.
    static double angle(const Pt& from, const Pt& to);
    static Pt polar(const Pt& origin, double radius, double theta);
    /// The fraction is held within 0 and 1.
    static Pt interpolate(const Pt& from, const Pt& to, double fraction);

    double length() const;
    Pt clone() const { return *this; }
    std::string toString() const;
    constexpr bool operator==(const Pt&) const = default;
};

} // namespace game
