#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {

constexpr double PI = 3.14159265358979323846;

constexpr double radians(double degrees) {
    return degrees * PI / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double atX, double atY) : x(atX), y(atY) {}

    double length() const;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double left, double top, double wide, double high)
        : x(left), y(top), width(wide), height(high) {}

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    /// Whether all of `other` lies within this one.
    constexpr bool holds(const Rectangle& other) const {
        return x <= other.x && y <= other.y && right() >= other.right() && bottom() >= other.bottom();
    }
    /// Whether the two share some area.
    constexpr bool meets(const Rectangle& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    constexpr Rectangle united(const Rectangle& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    /// Empty when the two do not overlap.
    constexpr Rectangle intersected(const Rectangle& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
    constexpr bool operator==(const Rectangle&) const = default;
};

/// Joins rectangles into fewer, each time the two whose bounding rectangle covers least beyond them.
class RectangleJoiner {
public:
    /// Joins while there are more than `most`, or while a join adds no more than `cheap` to what they cover.
    void join(std::vector<Rectangle>& rectangles, size_t most, double cheap);

private:
    struct Partner {
        size_t other = 0;
        double growth = 0;
    };

    void findPartner(const std::vector<Rectangle>& rectangles, size_t one);
    /// Joins the rectangle at `first` with its partner, and finds new partners where they changed.
    void joinPartners(std::vector<Rectangle>& rectangles, size_t first);

    std::vector<Partner> partners;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen, in radians.
    static Matrix rotation(double angle);

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the mapped one.
    Rectangle apply(const Rectangle& rectangle) const;
    /// This map followed by `next`.
    constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    /// None when the map flattens the plane.
    std::optional<Matrix> inverted() const;
};

} // namespace platform
