#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/Picture.h"

#include <cstdint>

namespace support {

/// How bright a colour (0xRRGGBB) looks to the eye, from 0 for black to 1 for white.
double luminance(std::uint32_t color);
/// From 1 between two equal brightnesses up to 21 between black and white. Text wants at least 4.5.
double contrast(double one, double other);
/// The middle brightness of the pixels in an area: that of its ground, where what lies on the ground covers less than
/// half of it.
double medianLuminance(const platform::Picture& picture, const platform::Rectangle& area);
/// The share of the area's pixels whose brightness differs between the two pictures by at least `step`.
double changedShare(const platform::Picture& before, const platform::Picture& after, const platform::Rectangle& area,
                    double step);

} // namespace support
