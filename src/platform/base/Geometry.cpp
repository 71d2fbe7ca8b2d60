#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

double Point::length() const {
    return std::hypot(x, y);
}

Matrix Matrix::rotation(double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point origin = apply(Point(rectangle.x, rectangle.y));
    const Point across(a * rectangle.width, b * rectangle.width);
    const Point down(c * rectangle.height, d * rectangle.height);
    return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

namespace {

/// What the rectangle around two covers beyond them.
double growthOf(const Rectangle& one, const Rectangle& other) {
    const auto areaOf = [](const Rectangle& area) { return area.width * area.height; };
    return areaOf(one.united(other)) - areaOf(one) - areaOf(other) + areaOf(one.intersected(other));
}

} // namespace

// Each rectangle's partner is the later one that it joins with least growth, the first of equals. The pair joined is
// the first of the least, as a scan of all pairs in order would find it.
void RectangleJoiner::join(std::vector<Rectangle>& rectangles, size_t most, double cheap) {
    if (rectangles.size() < 2) {
        return;
    }
    partners.resize(rectangles.size());
    for (size_t one = 0; one < rectangles.size(); ++one) {
        findPartner(rectangles, one);
    }
    while (rectangles.size() > 1) {
        size_t first = 0;
        for (size_t one = 1; one + 1 < rectangles.size(); ++one) {
            if (partners[one].growth < partners[first].growth) {
                first = one;
            }
        }
        if (rectangles.size() <= most && partners[first].growth > cheap) {
            return;
        }
        joinPartners(rectangles, first);
    }
}

void RectangleJoiner::findPartner(const std::vector<Rectangle>& rectangles, size_t one) {
    // The next one, where no growth compares, as with a rectangle that is not a number.
    Partner found{one + 1, std::numeric_limits<double>::max()};
    for (size_t other = one + 1; other < rectangles.size(); ++other) {
        if (const double growth = growthOf(rectangles[one], rectangles[other]); growth < found.growth) {
            found = {other, growth};
        }
    }
    partners[one] = found;
}

void RectangleJoiner::joinPartners(std::vector<Rectangle>& rectangles, size_t first) {
    // The second's place goes to the last rectangle.
    const size_t second = partners[first].other;
    const size_t last = rectangles.size() - 1;
    rectangles[first] = rectangles[first].united(rectangles[second]);
    rectangles[second] = rectangles[last];
    rectangles.pop_back();
    partners.pop_back();
    for (size_t one = 0; one < rectangles.size(); ++one) {
        Partner& partner = partners[one];
        if (one == first || one == second || partner.other == first || partner.other == second ||
            partner.other == last) {
            findPartner(rectangles, one);
            continue;
        }
        // Only the two changed places can now do better, or as well from earlier in the order.
        for (const size_t changed : {first, second}) {
            if (changed > one && changed < rectangles.size()) {
                const double growth = growthOf(rectangles[one], rectangles[changed]);
                if (growth < partner.growth || (growth == partner.growth && changed < partner.other)) {
                    partner = {changed, growth};
                }
            }
        }
    }
}

} // namespace platform
