/*
 * Turns quads in local coordinates into an ordered list of draw steps in target pixels. Each batch
 * that is added gets placed and tinted, checked against the current clip, and then joined to an
 * earlier step with the same buffer and clip, or given a new one. The clip stack starts with the
 * target, which must stay at its bottom, so reset comes before a frame's drawing. Steps past
 * `used` are leftovers kept for their memory and must not be read. The free functions work out
 * which texels a quad samples, to tell whether it hides an area, where it can paint and whether it
 * needs filtering.
 */
#include "platform/display/DrawList.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

/// How many draws a quad may be moved back across to join one with its own texture.
constexpr size_t LOOK_BACK = 12;

// Grows a box around points. It starts inside out, so the first point sets all four sides;
// rectangle() has no meaning before that.
class Extent {
public:
    void include(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    Rectangle rectangle() const { return {left, top, right - left, bottom - top}; }

private:
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
};

/// With premultiplied colour, an alpha of 0 makes ordinary blending additive, so such quads need no draw of their own.
void tint(QuadCorners& quad, const DrawState& state) {
    // A weight out of 256 lets the shift stand in for a division: alpha 0.5 gives 128, and a
    // channel of 255 becomes 255 * 128 >> 8 = 127. Any alpha below 1 takes a full channel to 254
    // or less, so hidesArea no longer sees the quad as opaque.
    const int weight = static_cast<int>(state.alpha * 256);
    for (Vertex& corner : quad) {
        for (std::uint8_t& channel : corner.color) {
            channel = static_cast<std::uint8_t>(channel * weight >> 8);
        }
        if (state.additive) {
            corner.color[3] = 0;
        }
    }
}

/// Moves the corners into target pixels and tints them, and gives the upright box around them.
Rectangle place(QuadCorners& quad, const DrawState& state) {
    Extent extent;
    for (Vertex& corner : quad) {
        const Point point = state.matrix.apply(Point(corner.x, corner.y));
        corner.x = static_cast<float>(point.x);
        corner.y = static_cast<float>(point.y);
        extent.include(corner.x, corner.y);
    }
    if (state.alpha < 1 || state.additive) {
        tint(quad, state);
    }
    return extent.rectangle();
}

/// Whether the quad is upright and lays its texture square on it, so that each texture coordinate follows one axis of
/// the target.
bool isSquared(const QuadCorners& quad) {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    // The last two comparisons refuse a quad without width or height, which would make `along`
    // divide by zero.
    return topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.y == topRight.y &&
           bottomLeft.y == bottomRight.y && topLeft.u == bottomLeft.u && topRight.u == bottomRight.u &&
           topLeft.v == topRight.v && bottomLeft.v == bottomRight.v && topLeft.x != topRight.x &&
           topLeft.y != bottomLeft.y;
}

/// Where a coordinate that goes from `fromValue` at `from` to `toValue` at `to` stands at `at`.
double along(double at, double from, double to, double fromValue, double toValue) {
    return fromValue + (at - from) / (to - from) * (toValue - fromValue);
}

/// Linear filtering reads the pixels on both sides of where it samples.
Rectangle withNeighbours(const Rectangle& sampled) {
    return {sampled.x - 1, sampled.y - 1, sampled.width + 2, sampled.height + 2};
}

/// The pixels of the buffer that the quad can sample where it meets `area`, as each of its triangles interpolates
/// its corners' texture coordinates; empty where it does not meet the area.
Rectangle sampledPixels(const PixelBuffer& buffer, const QuadCorners& quad, const Rectangle& area) {
    Extent extent;
    if (isSquared(quad)) {
        // Each coordinate is highest and lowest at the edges of the part.
        const Rectangle part = boundsOf(quad).intersected(area);
        if (part.empty()) {
            return {};
        }
        const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
        for (const double x : {part.x, part.right()}) {
            for (const double y : {part.y, part.bottom()}) {
                // Opposite corners are enough, and Extent sorts them if the texture is mirrored.
                // For a quad from x 0 to 100 showing u 0 to 0.5 of a buffer 64 wide, an area
                // starting at x 50 gives texels 16 to 32, and 15 to 33 with neighbours.
                extent.include(
                    static_cast<float>(along(x, topLeft.x, topRight.x, topLeft.u, topRight.u) * buffer.width),
                    static_cast<float>(along(y, topLeft.y, bottomLeft.y, topLeft.v, bottomLeft.v) * buffer.height));
            }
        }
        return withNeighbours(extent.rectangle());
    }
    bool met = false;
    for (const std::array<size_t, 3>& triangle : {std::array<size_t, 3>{0, 1, 2}, std::array<size_t, 3>{1, 3, 2}}) {
        const Vertex& a = quad[triangle[0]];
        const Vertex& b = quad[triangle[1]];
        const Vertex& c = quad[triangle[2]];
        Extent corners;
        for (const Vertex& corner : {a, b, c}) {
            corners.include(corner.x, corner.y);
        }
        // This takes the triangle's box rather than its exact outline, so the result may hold more
        // texels than are really sampled.
        const Rectangle part = corners.rectangle().intersected(area);
        // Twice the signed area of the triangle. It is 0 for the second half of a quad that
        // repeats its last corner, which is skipped because the planes divide by it.
        const double turn = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (part.empty() || turn == 0) {
            continue;
        }
        // Over the part, each coordinate is a plane through the triangle's corners, highest and lowest at the
        // part's corners.
        const auto plane = [&](float Vertex::*coordinate) {
            // The change of the coordinate for one target pixel to the right; acrossY is the same
            // for one pixel down. With corners at (0, 0), (100, 0) and (0, 50) and u of 0, 1 and
            // 0, `turn` is 5000 and acrossX is 1 * 50 / 5000 = 0.01.
            const double acrossX =
                ((b.*coordinate - a.*coordinate) * (c.y - a.y) - (c.*coordinate - a.*coordinate) * (b.y - a.y)) / turn;
            const double acrossY =
                ((c.*coordinate - a.*coordinate) * (b.x - a.x) - (b.*coordinate - a.*coordinate) * (c.x - a.x)) / turn;
            // Captured by copy, because the two slopes are locals that end when `plane` returns.
            return [=](double x, double y) { return a.*coordinate + acrossX * (x - a.x) + acrossY * (y - a.y); };
        };
        const auto u = plane(&Vertex::u);
        const auto v = plane(&Vertex::v);
        for (const auto& [x, y] : {std::pair(part.x, part.y), std::pair(part.right(), part.y),
                                   std::pair(part.x, part.bottom()), std::pair(part.right(), part.bottom())}) {
            extent.include(static_cast<float>(u(x, y) * buffer.width), static_cast<float>(v(x, y) * buffer.height));
        }
        met = true;
    }
    // Without a triangle that met the area, the extent is still inside out and cannot be used.
    return met ? withNeighbours(extent.rectangle()) : Rectangle();
}

// Multiplying before adding makes the order of the values count. The raw bytes are hashed, so a
// type passed here must have no padding, or equal values could give different digests.
template <class T>
void mix(size_t& digest, std::span<const T> values) {
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
    digest = digest * 1099511628211U + std::hash<std::string_view>()(bytes);
}

} // namespace

QuadCorners makeQuad(const Rectangle& place, const Rectangle& coordinates, Color color, double alpha) {
    // Scales each channel by alpha to premultiply it: 0xFF8000 at alpha 0.5 gives 128, 64, 0 and
    // an alpha of 128.
    const auto channel = [&](Color bits) { return static_cast<std::uint8_t>(std::lround((bits & 0xFF) * alpha)); };
    const std::array rgba = {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
    const auto corner = [&](double x, double y, double u, double v) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v), rgba};
    };
    return {corner(place.x, place.y, coordinates.x, coordinates.y),
            corner(place.right(), place.y, coordinates.right(), coordinates.y),
            corner(place.x, place.bottom(), coordinates.x, coordinates.bottom()),
            corner(place.right(), place.bottom(), coordinates.right(), coordinates.bottom())};
}

void transformQuad(QuadCorners& quad, const DrawState& state) {
    place(quad, state);
}

Rectangle boundsOf(const QuadCorners& quad) {
    Extent extent;
    for (const Vertex& corner : quad) {
        extent.include(corner.x, corner.y);
    }
    return extent.rectangle();
}

void DrawList::reset(const Rectangle& target) {
    used = 0;
    openLayers = 0;
    opaque = false;
    clips.assign(1, target);
}

void DrawList::add(PixelBuffer* buffer, std::span<const QuadCorners> quads, const DrawState& state) {
    const Rectangle& clip = get_clip();
    if (clip.empty() || (buffer != nullptr && buffer->get_isDisposed())) {
        return;
    }
    // Most objects add one quad, which needs no gathering first.
    if (quads.size() == 1) {
        // A copy, since `place` changes the corners and the caller's quads are const.
        QuadCorners quad = quads.front();
        const Rectangle box = place(quad, state);
        // Must come before the quad gets its step: setting `used` to 0 drops all the steps so far,
        // which this quad would paint over.
        if (coversTarget(buffer, quad)) {
            used = 0;
            opaque = true;
        }
        if (box.meets(clip)) {
            Step& step = stepFor(buffer, box);
            step.quads.push_back(quad);
            // For plain colour the flag starts false, so the null buffer is not dereferenced. Once
            // one quad fails, the flag stays false for the whole step.
            step.pixelForPixel = step.pixelForPixel && isPixelForPixel(*buffer, quad);
        }
        return;
    }
    // Quads outside the clip are dropped, and the rest go into a single step under their joint
    // bounds. This path does not check whether a quad covers the target.
    placed.clear();
    Rectangle bounds;
    for (QuadCorners quad : quads) {
        const Rectangle box = place(quad, state);
        if (box.meets(clip)) {
            bounds = placed.empty() ? box : bounds.united(box);
            placed.push_back(quad);
        }
    }
    if (!placed.empty()) {
        Step& step = stepFor(buffer, bounds);
        step.quads.insert(step.quads.end(), placed.begin(), placed.end());
        step.pixelForPixel = step.pixelForPixel && std::ranges::all_of(placed, [buffer](const QuadCorners& quad) {
                                 return isPixelForPixel(*buffer, quad);
                             });
    }
}

void DrawList::addRectangle(const Rectangle& area, Color color, const DrawState& state) {
    const QuadCorners quad = makeQuad(area, {}, color);
    add(nullptr, {&quad, 1}, state);
}

bool DrawList::coversTarget(const PixelBuffer* buffer, const QuadCorners& quad) const {
    const Rectangle& target = clips.front();
    // Inside a mask's layers the quad does not land on the target itself, and under a narrower
    // clip earlier steps still show around it, so neither case may drop them.
    return openLayers == 0 && get_clip() == target && hidesArea(buffer, quad, target);
}

bool hidesArea(const PixelBuffer* buffer, const QuadCorners& quad, const Rectangle& area) {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const bool upright = topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.y == topRight.y &&
                         bottomLeft.y == bottomRight.y;
    // Additive quads fail here, as tint sets their alpha to 0. The minimum and maximum let
    // mirrored quads pass, and the buffer is asked last, once the cheap geometry has held.
    return upright && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; }) &&
           std::min(topLeft.x, topRight.x) <= area.x && std::max(topLeft.x, topRight.x) >= area.right() &&
           std::min(topLeft.y, bottomLeft.y) <= area.y && std::max(topLeft.y, bottomLeft.y) >= area.bottom() &&
           (buffer == nullptr || buffer->coverOf(sampledPixels(*buffer, quad, area)) == TileCover::Kind::OPAQUE);
}

bool isPixelForPixel(const PixelBuffer& buffer, const QuadCorners& quad) {
    // Texture coordinates are fractions of the buffer held in single floats.
    constexpr double CLOSE = 1.0 / 1024;
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const auto whole = [](double value) { return value == std::floor(value); };
    const auto nearlyWhole = [](double value) { return std::abs(value - std::round(value)) < CLOSE; };
    const double width = buffer.width;
    const double height = buffer.height;
    // Size and place must both fit: a quad 32 pixels wide showing u 0 to 0.25 of a buffer 128 wide
    // covers 32 texels and passes if it starts on a whole pixel. Mirrored quads fail, since the
    // bottom right must lie beyond the top left.
    return topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
           topRight.x == bottomRight.x && topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
           topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && whole(topLeft.x) && whole(topLeft.y) &&
           whole(bottomRight.x) && whole(bottomRight.y) && nearlyWhole(topLeft.u * width) &&
           nearlyWhole(topLeft.v * height) && bottomRight.x > topLeft.x && bottomRight.y > topLeft.y &&
           std::abs((bottomRight.x - topLeft.x) - (bottomRight.u - topLeft.u) * width) < CLOSE &&
           std::abs((bottomRight.y - topLeft.y) - (bottomRight.v - topLeft.v) * height) < CLOSE;
}

Rectangle paintedPart(const PixelBuffer& buffer, const QuadCorners& quad, const Rectangle& area) {
    const Rectangle sampled = sampledPixels(buffer, quad, area);
    if (sampled.empty()) {
        return {};
    }
    // Rounds away from the middle so that no partly touched pixel is lost: 1.2 to 3.5 becomes 1 to
    // 4.
    const auto outward = [](const Rectangle& part) {
        const double left = std::floor(part.x);
        const double top = std::floor(part.y);
        return Rectangle(left, top, std::ceil(part.right()) - left, std::ceil(part.bottom()) - top);
    };
    const Rectangle met = outward(boundsOf(quad)).intersected(area);
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const Rectangle tiles = buffer.unclearTiles(sampled);
    if (tiles.empty()) {
        return {};
    }
    // Equal texture coordinates on opposite edges would make the mapping back to the target below
    // divide by zero, so such quads also give the whole part they meet.
    if (!isSquared(quad) || topLeft.u == topRight.u || topLeft.v == bottomLeft.v) {
        return met;
    }
    // A pixel reads the texels on both sides of where it samples; past the buffer's edges, the edge texels.
    constexpr double FAR = 1e9;
    const double firstU = tiles.x <= 0 ? -FAR : tiles.x - 1;
    const double endU = tiles.right() >= buffer.width ? FAR : tiles.right() + 1;
    const double firstV = tiles.y <= 0 ? -FAR : tiles.y - 1;
    const double endV = tiles.bottom() >= buffer.height ? FAR : tiles.bottom() + 1;
    const double leftU = topLeft.u * buffer.width;
    const double rightU = topRight.u * buffer.width;
    const double topV = topLeft.v * buffer.height;
    const double bottomV = bottomLeft.v * buffer.height;
    // Runs `along` backwards, from texels to target pixels. If 100 texels span x 0 to 200 and the
    // unclear tiles span 32 to 64, texels 31 and 65 land on 62 and 130, and the extra pixel on
    // each side gives 61 to 131.
    const double x1 = along(firstU, leftU, rightU, topLeft.x, topRight.x);
    const double x2 = along(endU, leftU, rightU, topLeft.x, topRight.x);
    const double y1 = along(firstV, topV, bottomV, topLeft.y, bottomLeft.y);
    const double y2 = along(endV, topV, bottomV, topLeft.y, bottomLeft.y);
    const Rectangle painted(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::abs(x2 - x1) + 2, std::abs(y2 - y1) + 2);
    // Edges that the area sets stay as they are, to be rounded as the area's scissor rounds them.
    return outward(painted).intersected(met);
}

// Looks backwards for a step to join. Steps with buffers A, B, A become two if the last does not
// overlap B, as its quads may then be painted before B's. An overlap or a mask step ends the
// search, since crossing it would change the picture. Overlapping the joined step itself is
// harmless, because quads within a step keep their order.
DrawList::Step& DrawList::stepFor(PixelBuffer* buffer, const Rectangle& bounds) {
    for (size_t back = 1; back <= std::min(used, LOOK_BACK); ++back) {
        Step& step = steps[used - back];
        if (step.action == Action::DRAW && step.buffer == buffer && step.clip == get_clip()) {
            step.bounds = step.bounds.united(bounds);
            return step;
        }
        if (step.action != Action::DRAW || step.bounds.meets(bounds)) {
            break;
        }
    }
    Step& step = append(Action::DRAW);
    step.buffer = buffer;
    step.bounds = bounds;
    // Starts true for a textured step, so that `add` only has to clear it when a quad fails.
    step.pixelForPixel = buffer != nullptr;
    return step;
}

// The reference holds only until the next append, which may grow the vector. A reused step keeps
// the capacity of its quads, but its bounds stay stale until stepFor sets them; for mask steps
// they are not read.
DrawList::Step& DrawList::append(Action action) {
    if (used == steps.size()) {
        steps.emplace_back();
    }
    Step& step = steps[used++];
    step.action = action;
    step.buffer = nullptr;
    step.clip = get_clip();
    step.quads.clear();
    step.pixelForPixel = false;
    return step;
}

void DrawList::pushClip(const Rectangle& area) {
    // Nested clips can only shrink, and each push needs its own popClip.
    clips.push_back(area.intersected(get_clip()));
}

void DrawList::mark(Action action) {
    // A mask opens two layers, its own and that of the masked content. The count changes even
    // under an empty clip, where no step is appended, so that begin and end still balance.
    if (action == Action::BEGIN_MASK) {
        openLayers += 2;
    } else if (action == Action::END_MASKED) {
        openLayers -= 2;
    }
    if (!get_clip().empty()) {
        append(action);
    }
}

int DrawList::countDrawCalls() const {
    return static_cast<int>(std::ranges::count_if(get_steps(), [](const Step& step) {
        // Laying the masked layer through its mask counts as a draw; beginning a layer does not.
        return step.action == Action::DRAW || step.action == Action::END_MASKED;
    }));
}

size_t DrawList::digest() const {
    size_t digest = 0;
    for (const Step& step : get_steps()) {
        // The serial and version stand for the buffer, so a change of version changes the digest
        // even where the quads are the same.
        const std::array<std::uint64_t, 3> identity = {static_cast<std::uint64_t>(step.action),
                                                       step.buffer != nullptr ? step.buffer->serial : 0,
                                                       step.buffer != nullptr ? step.buffer->version : 0};
        mix<std::uint64_t>(digest, identity);
        mix(digest, std::span(&step.clip, 1));
        mix<QuadCorners>(digest, step.quads);
    }
    return digest;
}

} // namespace platform
