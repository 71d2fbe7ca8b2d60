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

void join(std::vector<Rectangle>& rectangles, size_t most, double cheap) {
    const auto areaOf = [](const Rectangle& area) { return area.width * area.height; };
    while (rectangles.size() > 1) {
        size_t first = 0;
        size_t second = 1;
        double leastGrowth = std::numeric_limits<double>::max();
        for (size_t a = 0; a < rectangles.size(); ++a) {
            for (size_t b = a + 1; b < rectangles.size(); ++b) {
                const double growth = areaOf(rectangles[a].united(rectangles[b])) - areaOf(rectangles[a]) -
                                      areaOf(rectangles[b]) + areaOf(rectangles[a].intersected(rectangles[b]));
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    first = a;
                    second = b;
                }
            }
        }
        if (rectangles.size() <= most && leastGrowth > cheap) {
            return;
        }
        rectangles[first] = rectangles[first].united(rectangles[second]);
        rectangles[second] = rectangles.back();
        rectangles.pop_back();
    }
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

} // namespace platform
