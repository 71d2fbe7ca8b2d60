/*
 * Derives the variants of a finished bitmap: recoloured by a named filter, or reduced to half its
 * size. Both work on pixels of four bytes whose colours are already multiplied by their alpha, so
 * no colour may exceed the alpha beside it.
 */
#include "bake/pictures/Look.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {

/// Keeps a share of the saturation, multiplies by `gain`, adds `lift` and thins the whole out.
struct Filter {
    std::string_view name;
    double saturation;
    std::array<double, 3> gain;
    std::array<double, 3> lift;
    double opacity;
};

constexpr std::array<Filter, 8> FILTERS = {{
    {"same", 1, {1, 1, 1}, {0, 0, 0}, 1},
    {"bright", 1.05, {1.04, 1.04, 1.04}, {0.08, 0.08, 0.07}, 1},
    {"dim", 1.1, {0.76, 0.78, 0.84}, {0, 0, 0}, 1},
    {"grey", 0.12, {0.46, 0.52, 0.58}, {0.04, 0.09, 0.16}, 1},
    {"fade", 0.1, {0.6, 0.7, 0.8}, {0, 0.04, 0.1}, 0.4},
    {"shadow", 0, {0.14, 0.17, 0.22}, {0.04, 0.08, 0.17}, 1},
    {"night", 0.7, {0.34, 0.38, 0.5}, {0.01, 0.02, 0.06}, 1},
    {"veil", 0, {0, 0, 0}, {0.02, 0.07, 0.13}, 0.65},
}};

} // namespace

std::string_view usualFilter(char look) {
    switch (look) {
    case 'o':
        return "bright";
    case 'd':
        return "dim";
    case 'h':
        return "grey";
    case 'm':
        return "veil";
    // Any other letter leaves the picture as it is.
    default:
        return "same";
    }
}

Bitmap filtered(Bitmap bitmap, std::string_view filter) {
    const auto* found = std::ranges::find(FILTERS, filter, &Filter::name);
    if (found == FILTERS.end()) {
        throw std::runtime_error("there is no filter \"" + std::string(filter) + "\"");
    }
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        const double alpha = pixel[3];
        // Taken before the loop below overwrites the channels. The weights add up to 1, so a grey
        // pixel keeps its value whatever the saturation.
        const double grey = 0.3 * pixel[0] + 0.59 * pixel[1] + 0.11 * pixel[2];
        for (size_t channel = 0; channel < 3; ++channel) {
            // The lift is scaled by alpha so that transparent pixels stay empty, and the clamp
            // keeps the colour within alpha. Under "bright" an opaque white channel reaches 255 *
            // 1.04 + 0.08 * 255 = 285.6 and is cut to 255. Under "veil" every opaque pixel becomes
            // (3, 12, 22) with alpha 166.
            const double value = (grey + (pixel[channel] - grey) * found->saturation) * found->gain[channel] +
                                 found->lift[channel] * alpha;
            pixel[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, alpha) * found->opacity));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * found->opacity));
    }
    return bitmap;
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // With an odd size the last row or column has no partner and is counted twice: a width of
        // 5 gives 3, and x = 2 reads column 4 for both sides.
        const int below = std::min(2 * y + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, bitmap.width - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = bitmap.at(2 * x, 2 * y)[channel] + bitmap.at(right, 2 * y)[channel] +
                                bitmap.at(2 * x, below)[channel] + bitmap.at(right, below)[channel];
                // Adding 2 rounds to the nearest value; plain division would darken the picture a
                // little.
                half.at(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace bake
