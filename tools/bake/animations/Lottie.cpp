/*
 * Writes a scene as one Lottie document, with its sequences end to end on a single timeline. The
 * canvas is measured first, over every frame of every sequence; then each sequence becomes a shape
 * layer and a marker with its name, start and length. Groups are nested as in the scene, and their
 * placements, one per frame, are thinned out to a few linear keys. A shared origin shifts every
 * layer so that the canvas begins at (0, 0).
 */
#include "bake/animations/Lottie.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::animations {
namespace {

/// The player reads as it goes and must meet "ty" before an object's other members, so their order is kept.
using Json = nlohmann::ordered_json;

double rounded(double number) {
    return std::round(number * 100) / 100;
}

Json pair(Point point) {
    return Json::array({rounded(point.x), rounded(point.y)});
}

// The Lottie form of a value that does not change over time.
Json fixed(Json value) {
    return {{"a", 0}, {"k", std::move(value)}};
}

bool near(Point a, Point b, double tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Compares each sample strictly between the ends with the line joining them, on each axis by
// itself. Neighbouring frames have nothing in between and always pass.
bool isStraight(const std::vector<Point>& samples, size_t from, size_t to, double tolerance) {
    for (size_t i = from + 1; i < to; ++i) {
        const double share = static_cast<double>(i - from) / static_cast<double>(to - from);
        if (!near(samples[i],
                  {std::lerp(samples[from].x, samples[to].x, share), std::lerp(samples[from].y, samples[to].y, share)},
                  tolerance)) {
            return false;
        }
    }
    return true;
}

/// One property of a group, as the few linear keys that stay within `tolerance` of it in every frame.
Json property(const std::vector<Point>& samples, bool isPair, int firstFrame, double tolerance) {
    const auto value = [&](size_t i) { return isPair ? pair(samples[i]) : Json::array({rounded(samples[i].x)}); };
    if (std::ranges::all_of(samples, [&](Point sample) { return near(sample, samples[0], 0.001); })) {
        // A fixed single number stands bare, while the keys below hold it in an array.
        return fixed(isPair ? value(0) : value(0)[0]);
    }
    Json keys = Json::array();
    size_t from = 0;
    while (from + 1 < samples.size()) {
        size_t to = from + 1;
        // Each key reaches as far as the line still fits. With 0, 1, 2, 3, 3, 3 and a tolerance of
        // 0.25 the first stretch ends at frame 3, since a line on to frame 4 would pass 1.5 where
        // the sample is 2. The keys then fall on 0, 3 and 5.
        while (to + 1 < samples.size() && isStraight(samples, from, to + 1, tolerance)) {
            ++to;
        }
        // These two handles lie on the diagonal, which makes the motion between the keys linear.
        keys.push_back({{"t", firstFrame + from},
                        {"s", value(from)},
                        {"e", value(to)},
                        {"i", {{"x", 1}, {"y", 1}}},
                        {"o", {{"x", 0}, {"y", 0}}}});
        from = to;
    }
    // The closing key needs only its time, as the key before it already holds the end value.
    keys.push_back({{"t", firstFrame + from}});
    return {{"a", 1}, {"k", std::move(keys)}};
}

Json transform(Point pivot, std::vector<Placement> placements, int firstFrame) {
    // At least one sample is needed, because property compares all others with the first.
    if (placements.empty()) {
        placements.emplace_back();
    }
    std::vector<Point> moves, sizes, turns, fades;
    for (const auto& [move, size, turn, fade] : placements) {
        // Lottie puts the anchor, here the pivot, at this position, so the pivot has to be added
        // to the move. Sizes and fades become percentages: 0.5 is written as 50.
        moves.push_back({pivot.x + move.x, pivot.y + move.y});
        sizes.push_back({size.x * 100, size.y * 100});
        turns.push_back({turn, 0});
        fades.push_back({fade * 100, 0});
    }
    // The tolerances are in the units of each property: pixels, percent, degrees and percent.
    return {{"ty", "tr"},
            {"a", fixed(pair(pivot))},
            {"p", property(moves, true, firstFrame, 0.25)},
            {"s", property(sizes, true, firstFrame, 0.4)},
            {"r", property(turns, false, firstFrame, 0.3)},
            {"o", property(fades, false, firstFrame, 1)}};
}

Json path(const Outline::Contour& contour) {
    Json ins, outs, points;
    for (const auto& [at, in, out] : contour.vertices) {
        // Lottie wants handles relative to their vertex: a vertex at (10, 10) with a handle at
        // (15, 10) gives (5, 0).
        ins.push_back(pair({in.x - at.x, in.y - at.y}));
        outs.push_back(pair({out.x - at.x, out.y - at.y}));
        points.push_back(pair(at));
    }
    return {{"ty", "sh"}, {"ks", fixed({{"i", ins}, {"o", outs}, {"v", points}, {"c", contour.closed}})}};
}

Json paint(const Paint& paint, const char* plainType, const char* gradientType) {
    if (paint.stops.size() == 1) {
        // A single stop is a plain colour, and its alpha moves to the opacity.
        const auto& [red, green, blue, alpha] = paint.stops[0].colour;
        return {{"ty", plainType},
                {"c", fixed({rounded(red), rounded(green), rounded(blue), 1})},
                {"o", fixed(rounded(alpha * 100))}};
    }
    std::vector<double> ramp;
    for (const auto& [offset, colour] : paint.stops) {
        ramp.insert(ramp.end(), {offset, rounded(colour.red), rounded(colour.green), rounded(colour.blue)});
    }
    // Alpha follows after all the colours, as pairs of offset and alpha, and only if some stop is
    // see-through. Two such stops give 8 numbers and then 4; the count in "p" tells the player
    // where the colours end.
    if (std::ranges::any_of(paint.stops, [](const Paint::Stop& stop) { return stop.colour.alpha < 1; })) {
        for (const auto& [offset, colour] : paint.stops) {
            ramp.insert(ramp.end(), {offset, colour.alpha});
        }
    }
    return {{"ty", gradientType},         {"o", fixed(100)},
            {"t", paint.radial ? 2 : 1},  {"s", fixed(pair(paint.from))},
            {"e", fixed(pair(paint.to))}, {"g", {{"p", paint.stops.size()}, {"k", fixed(ramp)}}}};
}

/// Lottie lists the items of a group from front to back.
Json group(const Group& node, int firstFrame) {
    // A group that neither moves nor draws and has one child adds nothing, so the child takes its
    // place.
    if (node.placements.empty() && !node.shape && node.children.size() == 1) {
        return group(node.children[0], firstFrame);
    }
    Json items = Json::array();
    if (const auto& shape = node.shape) {
        for (const auto& contour : shape->outline.contours) {
            items.push_back(path(contour));
        }
        // The stroke is listed before the fill, and so lies in front of it. Both follow the paths,
        // since a style applies to the paths listed before it.
        if (shape->stroke) {
            items.push_back(paint(*shape->stroke, "st", "gs"));
            items.back().update({{"w", fixed(shape->strokeWidth)}, {"lc", shape->roundCaps ? 2 : 1}, {"lj", 2}});
        }
        if (shape->fill) {
            items.push_back(paint(*shape->fill, "fl", "gf"));
            items.back()["r"] = 1;
        }
    }
    // Children are walked backwards because the scene holds them from back to front.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        items.push_back(group(*child, firstFrame));
    }
    items.push_back(transform(node.pivot, node.placements, firstFrame));
    return {{"ty", "gr"}, {"it", std::move(items)}};
}

/// Widens `box` to what a group covers in one frame.
void measure(const Group& node, size_t frame, cairo_matrix_t matrix, Box& box) {
    // A group that moves must have a placement for every frame; `frame` counts from the start of
    // its sequence.
    if (!node.placements.empty()) {
        const auto& [move, size, turn, fade] = node.placements[frame];
        // A group that is faded out hides its children too, so none of them widen the box.
        if (fade <= 0) {
            return;
        }
        // Cairo applies the last call to a point first: the pivot goes to zero, then come size and
        // turn, then the way back plus the move. With pivot (10, 0) and size 2, the point (12, 0)
        // lands on (14, 0). The matrix is a copy, so siblings are not affected.
        cairo_matrix_translate(&matrix, node.pivot.x + move.x, node.pivot.y + move.y);
        cairo_matrix_rotate(&matrix, turn * std::numbers::pi / 180);
        cairo_matrix_scale(&matrix, size.x, size.y);
        cairo_matrix_translate(&matrix, -node.pivot.x, -node.pivot.y);
    }
    if (node.shape) {
        Outline placed = node.shape->outline;
        for (auto& contour : placed.contours) {
            for (auto& vertex : contour.vertices) {
                for (Point* point : {&vertex.at, &vertex.in, &vertex.out}) {
                    cairo_matrix_transform_point(&matrix, &point->x, &point->y);
                }
            }
        }
        // A stroke reaches half its width beyond the outline, taken at the larger of the two axis
        // scales: width 4 at scale 3 adds 6 on each side.
        const double scale = std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
        const double rim = node.shape->stroke ? node.shape->strokeWidth / 2 * scale : 0;
        if (const Box bounds = placed.bounds(); !bounds.isEmpty()) {
            box.add({bounds.low.x - rim, bounds.low.y - rim});
            box.add({bounds.high.x + rim, bounds.high.y + rim});
        }
    }
    for (const auto& child : node.children) {
        measure(child, frame, matrix, box);
    }
}

Box canvasOf(const Scene& scene) {
    constexpr double MARGIN = 2;
    Box box;
    for (const auto& sequence : scene.sequences) {
        for (int frame = 0; frame < sequence.frames; ++frame) {
            measure(sequence.drawing, static_cast<size_t>(frame), {1, 0, 0, 1, 0, 0}, box);
        }
    }
    // The caller turns this into a ContentError with the file's name.
    if (box.isEmpty()) {
        throw std::invalid_argument("no frame shows anything");
    }
    // Rounds outwards after adding the margin: a span from 3.4 to 20.1 becomes 1 to 23.
    box = {{std::floor(box.low.x - MARGIN), std::floor(box.low.y - MARGIN)},
           {std::ceil(box.high.x + MARGIN), std::ceil(box.high.y + MARGIN)}};
    if (const auto& limit = scene.limit) {
        // The limit can only cut the box, never widen it.
        box = {{std::max(box.low.x, limit->low.x), std::max(box.low.y, limit->low.y)},
               {std::min(box.high.x, limit->high.x), std::min(box.high.y, limit->high.y)}};
    }
    return box;
}

} // namespace

std::string toLottie(const Scene& scene) {
    const Box canvas = canvasOf(scene);
    // If the drawing's box begins at (-30, -12), everything moves by (30, 12). The shift is also
    // written out as "origin", which tells where the scene's own zero point lies on the canvas.
    const Point origin{-canvas.low.x, -canvas.low.y};
    Json layers, markers;
    int frame = 0;
    for (const auto& sequence : scene.sequences) {
        Json placing = transform({}, {Placement{.move = origin}}, 0);
        // Inside a group a transform is an item with a type, but a layer holds its own directly.
        placing.erase("ty");
        // The layer shows only from "ip" up to "op". As "st" is 0, the keys inside count in frames
        // of the whole timeline, which is why group is given `frame`.
        layers.push_back({{"ddd", 0},
                          {"ind", layers.size() + 1},
                          {"ty", 4},
                          {"nm", sequence.name},
                          {"sr", 1},
                          {"ks", std::move(placing)},
                          {"shapes", Json::array({group(sequence.drawing, frame)})},
                          {"ip", frame},
                          {"op", frame + sequence.frames},
                          {"st", 0}});
        markers.push_back({{"cm", sequence.name}, {"tm", frame}, {"dr", sequence.frames}});
        // Sequences of 12 and 20 frames start at 0 and 12, and the document ends at 32.
        frame += sequence.frames;
    }
    const auto whole = [](double number) { return static_cast<int>(number); };
    return Json{{"v", "5.1.0"},
                {"fr", scene.rate},
                {"ip", 0},
                {"op", frame},
                {"w", whole(canvas.high.x - canvas.low.x)},
                {"h", whole(canvas.high.y - canvas.low.y)},
                {"origin", Json::array({whole(origin.x), whole(origin.y)})},
                {"markers", std::move(markers)},
                {"layers", std::move(layers)}}
        .dump();
}

} // namespace bake::animations
