#pragma once

#include "bake/animations/Track.h"

#include <algorithm>
#include <limits>
#include <string>

namespace bake::animations {

/// The smallest upright rectangle around the points that were added.
struct Box {
    Point low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};

    void add(Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    bool isEmpty() const { return low.x > high.x; }
};

/// The geometry of one shape as cubic curves, the only kind that the baked files hold.
class Outline {
public:
    /// A point on the outline with the control points of the curves that arrive at it and leave it.
    struct Vertex {
        Point at;
        Point in;
        Point out;
    };
    struct Contour {
        std::vector<Vertex> vertices;
        bool closed = false;
    };

    /// From SVG path data with the commands M, L, H, V, C, Q and Z, absolute or relative.
    static Outline fromPath(std::string_view data);
    /// A rectangle with rounded corners; radii of half its size give an ellipse.
    static Outline fromRectangle(Point corner, Point size, Point radius);
    /// A line of lettering, centred on (0, 0).
    static Outline fromText(const std::string& text, double size);
    static double widthOfText(const std::string& text, double size);

    Box bounds() const;

    std::vector<Contour> contours;

private:
    Point pen() const;
    void moveTo(Point to);
    void lineTo(Point to);
    void curveTo(Point first, Point second, Point to);
    void close();
};

} // namespace bake::animations
