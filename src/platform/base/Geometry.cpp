#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>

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

} // namespace platform
