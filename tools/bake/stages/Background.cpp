/*
 * Builds one string of SVG markup for a stage and renders it at the end. Room for the blocks is
 * set aside first, then the landmarks take their places, and then scattered props try random spots
 * that must keep clear of both. Water, fields and the extent of props are measured on small
 * renderings, which are kept for later questions. The random numbers start from the stage's id, so
 * the same stage and drawings give the same layout.
 */
#include "bake/stages/Background.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace bake::stages {

namespace {

/// Shapes and props are measured on pictures of this scale.
constexpr double MEASURING_SCALE = 0.25;
/// Shadows and other faint paint do not count as part of a shape.
constexpr int SOLID_ALPHA = 127;

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Box movedTo(Point at) const { return {left + at.x, top + at.y, right + at.x, bottom + at.y}; }
    double width() const { return right - left; }
    // Boxes that merely touch do not overlap.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// What scenery must leave free around the middle of a cell. Blocks are drawn over the background, so a tree that
/// reached into one would seem to pass under it.
constexpr Box ROAD_ROOM{-20, -14, 20, 16};
// The rooms are relative to a cell's centre: a stop at (200, 100) keeps 138 to 262 free across and
// 48 to 138 down.
constexpr Box STOP_ROOM{-62, -52, 62, 38};
constexpr Box PARKING_ROOM{-74, -70, 74, 50};

/// Distance on the ground, which the view shortens by half from top to bottom.
double groundDistance(Point one, Point other) {
    // A step of 30 up the picture counts as much as one of 60 to the side.
    return std::hypot(one.x - other.x, (one.y - other.y) * 2);
}

class BackgroundPainter {
public:
    BackgroundPainter(const Stage& painted, const Drawings& source)
        : stage(painted), drawings(source), random(painted.id) {}

    // Good for one call per painter, since the lists it fills are not emptied. The rooms and
    // landmarks have to be in place before `strew` tests against them.
    Bitmap paint() {
        keepRoomForBlocks();
        for (const Placement& landmark : stage.landmarks) {
            standing.push_back({landmark, boundsOf(landmark), true});
        }
        for (const Scatter& scatter : stage.scatters) {
            strew(scatter);
        }
        // What stands lower in the picture is nearer and must be drawn later to cover what is
        // behind it.
        std::ranges::stable_sort(standing, {}, [](const Standing& prop) { return prop.placement.at.y; });

        // Later markup covers earlier markup, so flat props lie over the verges but under the
        // bridges, the landing pad and everything that stands.
        std::string markup = drawings.use("ground") + verges() + flatProps + bridges() +
                             markupOf({"landing-pad", stage.parking().centre()});
        for (const Standing& prop : standing) {
            markup += markupOf(prop.placement);
        }
        return drawings.render(markup + drawings.use("sky"), BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    }

private:
    struct Standing {
        Placement placement;
        Box bounds;
        bool isLandmark = false;
    };

    void keepRoomForBlocks() {
        for (const Node& node : stage.nodes) {
            const bool isRoad = node.kind == Kind::Road;
            // Only stops are refused here. A road may cross water, where `bridges` puts a span
            // under it.
            if (!isRoad && covers("water", node.cell.centre())) {
                throw ContentError(stage.file, "node " + std::to_string(node.id), "the stop stands in water");
            }
            blockRooms.push_back((isRoad ? ROAD_ROOM : STOP_ROOM).movedTo(node.cell.centre()));
        }
        blockRooms.push_back(PARKING_ROOM.movedTo(stage.parking().centre()));
    }

    // The shape is rendered on the first question about it and kept as a mask. Points beyond the
    // picture, which `strew` does try, are answered by the nearest edge pixel.
    bool covers(const std::string& shape, Point at) {
        auto [found, isNew] = shapes.try_emplace(shape);
        Bitmap& mask = found->second;
        if (isNew) {
            mask = drawings.render(drawings.use(shape), BACKGROUND_WIDTH, BACKGROUND_HEIGHT, MEASURING_SCALE);
        }
        const int x = std::clamp(static_cast<int>(at.x * MEASURING_SCALE), 0, mask.width - 1);
        const int y = std::clamp(static_cast<int>(at.y * MEASURING_SCALE), 0, mask.height - 1);
        return mask.at(x, y)[3] > SOLID_ALPHA;
    }

    // The prop is drawn in the middle of a canvas so that ink on every side of its origin shows.
    // The box is stored unscaled and unflipped, so one measurement serves all placements of that
    // prop.
    Box boundsOf(const Placement& placement) {
        constexpr int CANVAS = 800;
        auto [found, isNew] = propBounds.try_emplace(placement.prop);
        Box& own = found->second;
        if (isNew) {
            const std::string centred = markupOf({placement.prop, {CANVAS / 2.0, CANVAS / 2.0}});
            const auto ink = InkBounds::of(drawings.render(centred, CANVAS, CANVAS, MEASURING_SCALE), SOLID_ALPHA / 2);
            // Pixel 100 is the origin, as 100 / 0.25 - 400 = 0, and pixel 120 lies 80 to the right
            // of it.
            const auto fromOrigin = [](int pixel) { return pixel / MEASURING_SCALE - CANVAS / 2.0; };
            if (ink.right > 0) {
                own = {fromOrigin(ink.left), fromOrigin(ink.top), fromOrigin(ink.right), fromOrigin(ink.bottom)};
            }
        }
        const double scale = placement.scale;
        // Mirroring swaps the sides and their signs: -10 to 30 becomes -30 to 10.
        return Box{(placement.flip ? -own.right : own.left) * scale, own.top * scale,
                   (placement.flip ? -own.left : own.right) * scale, own.bottom * scale}
            .movedTo(placement.at);
    }

    /// The standard distributions differ between libraries; this gives the same picture everywhere.
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(random()) / std::mt19937::max();
    }

    void strew(const Scatter& scatter) {
        constexpr double TRIES_PER_PLACE = 8;
        constexpr double OVERHANG = 40;
        // The tries grow with the area over the square of the spacing. On a picture of 1000 by
        // 500, a spacing of 100 would give 400.
        const auto tries = static_cast<int>(TRIES_PER_PLACE * BACKGROUND_WIDTH * BACKGROUND_HEIGHT /
                                            (scatter.spacing * scatter.spacing));
        // Holds the places of this scatter alone, so the spacing does not apply between different
        // scatters.
        std::vector<Point> taken;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // Braces fix the order of the draws, x before y, which function arguments would leave
            // to the compiler. All draws of an attempt come before its tests, so a rejected prop
            // does not shift the numbers of the next attempt.
            const Point at{between(-OVERHANG, BACKGROUND_WIDTH + OVERHANG), between(0, BACKGROUND_HEIGHT + OVERHANG)};
            const Placement placement{scatter.props[random() % scatter.props.size()], at,
                                      scatter.scale * between(0.85, 1.15)};
            const Box bounds = boundsOf(placement);
            const auto crowds = [&](Point other) { return groundDistance(at, other) < scatter.spacing; };
            if (!hasFooting(scatter, at, bounds.width()) || std::ranges::any_of(taken, crowds) ||
                std::ranges::any_of(blockRooms, [&](const Box& room) { return room.overlaps(bounds); })) {
                continue;
            }
            // Flat props skip `isFree`, because standing ones are drawn over them anyway.
            if (scatter.flat) {
                flatProps += markupOf(placement);
            } else if (isFree(at, bounds)) {
                standing.push_back({placement, bounds});
            } else {
                continue;
            }
            // Reached only by props that were placed, so a rejected one reserves no room.
            taken.push_back(at);
        }
    }

    /// Whether the whole foot of a prop lies on the right ground: water for what floats, else open land.
    bool hasFooting(const Scatter& scatter, Point at, double width) {
        if ((!scatter.within.empty() && !covers(scatter.within, at)) ||
            (!scatter.outside.empty() && covers(scatter.outside, at))) {
            return false;
        }
        const bool floats = scatter.within.starts_with("water");
        // A prop 100 wide is tested 45 to either side and 22.5 up and down. Narrow ones are still
        // tested 16 to the side.
        const double reach = std::max(width * 0.45, 16.0);
        const std::array<Point, 5> foot{
            {at, {at.x - reach, at.y}, {at.x + reach, at.y}, {at.x, at.y - reach / 2}, {at.x, at.y + reach / 2}}};
        // All five points must agree, so a single wet one rules out a prop on land, and a field
        // rules out both kinds.
        return std::ranges::all_of(
            foot, [&](Point point) { return covers("water", point) == floats && !covers("fields", point); });
    }

    /// Whether a prop neither stands in another one nor hides a landmark or hides behind it.
    bool isFree(Point at, const Box& bounds) const {
        return std::ranges::none_of(standing, [&](const Standing& other) {
            const Box& theirs = other.bounds;
            const double inset = theirs.width() * 0.12;
            const Box heart{theirs.left + inset, theirs.top + inset, theirs.right - inset, theirs.bottom - inset};
            // Props 60 and 90 wide must be 49.5 apart on the ground. For a landmark, the inset
            // lets others overlap its rim by 12% of its width, but not its heart.
            return groundDistance(at, other.placement.at) < (bounds.width() + theirs.width()) * 0.33 ||
                   (other.isLandmark && heart.overlaps(bounds));
        });
    }

    /// Trodden ground along the roads, which beds the blocks into the picture.
    std::string verges() {
        std::string path;
        for (const Node& node : stage.nodes) {
            for (const int link : node.links) {
                const Point from = node.cell.centre();
                const Point to = stage.node(link).cell.centre();
                // A link is drawn from its lower id only, so two nodes that name each other get
                // one line.
                if (link > node.id && !covers("water", from) && !covers("water", to)) {
                    path += 'M' + svgPoint(from) + 'L' + svgPoint(to);
                }
            }
        }
        // All links share one path, so the faint stroke does not darken where roads meet.
        return "<path d='" + path + "' fill='none' stroke='" + stage.roadColours.fill +
               "' stroke-opacity='0.25' stroke-width='50' stroke-linecap='round'/>";
    }

    std::string bridges() {
        std::vector<Placement> spans;
        for (const Node& node : stage.nodes) {
            if (node.kind != Kind::Road) {
                continue;
            }
            const Point at = node.cell.centre();
            const auto isWetTowards = [&](int link) {
                const Point next = stage.node(link).cell.centre();
                // The midpoint catches a stream that runs between two dry cells.
                return covers("water", {(at.x + next.x) / 2, (at.y + next.y) / 2});
            };
            if (covers("water", at) || std::ranges::any_of(node.links, isWetTowards)) {
                // The bridge is mirrored when the first neighbour lies in the same column.
                spans.push_back({"bridge", at, 1, stage.node(node.links.front()).cell.x == node.cell.x});
            }
        }
        std::ranges::stable_sort(spans, {}, [](const Placement& span) { return span.at.y; });
        std::string markup;
        for (const Placement& span : spans) {
            markup += markupOf(span);
        }
        return markup;
    }

    std::string markupOf(const Placement& placement) const {
        // A negative horizontal scale mirrors the prop about its own origin, which the translation
        // then puts at the placement's point.
        const Point scale{placement.flip ? -placement.scale : placement.scale, placement.scale};
        return drawings.use(placement.prop, "translate(" + svgPoint(placement.at) + ") scale(" + svgPoint(scale) + ")");
    }

    const Stage& stage;
    const Drawings& drawings;
    std::mt19937 random;
    std::map<std::string, Bitmap> shapes;
    std::map<std::string, Box> propBounds;
    std::vector<Box> blockRooms;
    std::vector<Standing> standing;
    std::string flatProps;
};

} // namespace

// Each call gets a new painter, so the random numbers, masks and lists start afresh.
Bitmap paintBackground(const Stage& stage, const Drawings& drawings) {
    return BackgroundPainter(stage, drawings).paint();
}

} // namespace bake::stages
