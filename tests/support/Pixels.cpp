/*
 * Turns colours into relative luminance as WCAG defines it, and builds the contrast, the median
 * and the changed share of an area on that.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace support {

namespace {

// Undoes the sRGB curve for a channel from 0 to 255; values up to 10 fall on its straight part.
double linear(std::uint32_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Edges are cut towards zero and the far ones left out: x 1.5 with width 2 visits 1 and 2. The
// area has to lie within the picture.
template <class Visit>
void forEachPixel(const platform::Rectangle& area, Visit visit) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            visit(x, y);
        }
    }
}

} // namespace

double luminance(std::uint32_t color) {
    return 0.2126 * linear(color >> 16 & 0xFF) + 0.7152 * linear(color >> 8 & 0xFF) + 0.0722 * linear(color & 0xFF);
}

double contrast(double one, double other) {
    const auto [darker, lighter] = std::minmax(one, other);
    return (lighter + 0.05) / (darker + 0.05);
}

double medianLuminance(const platform::Picture& picture, const platform::Rectangle& area) {
    std::vector<double> values;
    forEachPixel(area, [&](int x, int y) { values.push_back(luminance(picture.at(x, y))); });
    if (values.empty()) {
        return 0;
    }
    // An even count takes the upper middle value: of four, the third smallest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double changedShare(const platform::Picture& before, const platform::Picture& after, const platform::Rectangle& area,
                    double step) {
    int changed = 0;
    int all = 0;
    forEachPixel(area, [&](int x, int y) {
        ++all;
        if (std::abs(luminance(before.at(x, y)) - luminance(after.at(x, y))) >= step) {
            ++changed;
        }
    });
    // An empty area counts as unchanged.
    return all == 0 ? 0 : static_cast<double>(changed) / all;
}

} // namespace support
