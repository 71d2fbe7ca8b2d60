#include "bake/stages/Chips.h"

#include <algorithm>

namespace bake::stages {

namespace {

/// A chip is drawn around the middle of a square canvas, which stands for the middle of its cell.
constexpr int CANVAS = 256;
/// The game puts an image's bottom edge this far below the middle of its cell.
constexpr int STANDARD_BOTTOM = 30;
constexpr int SHEET_WIDTH = 1024;
/// Clear pixels around every image, so that zooming neither cuts its edge nor picks up a neighbour.
constexpr int PADDING = 2;

/// The sides that a road reaches out to: R is x + 1, T is y - 1, L is x - 1 and B is y + 1.
/// Mind the game's names: "way3R" lacks R, and "cornerRT" joins the two other sides.
struct RoadShape {
    const char* state;
    std::string_view arms;
};
constexpr std::array<RoadShape, 16> ROAD_SHAPES{{
    {"default", ""},
    {"cross", "RTLB"},
    {"way3R", "TLB"},
    {"way3T", "RLB"},
    {"way3L", "RTB"},
    {"way3B", "RTL"},
    {"cornerRT", "LB"},
    {"cornerLT", "RB"},
    {"cornerRB", "TL"},
    {"cornerLB", "RT"},
    {"way2V", "TB"},
    {"way2H", "RL"},
    {"way1R", "R"},
    {"way1T", "T"},
    {"way1L", "L"},
    {"way1B", "B"},
}};

/// The road's centre line, on the ground plane where a cell is 44 square.
std::string roadLine(std::string_view arms, double reach) {
    const auto end = [reach](char arm) {
        const double signedReach = arm == 'R' || arm == 'B' ? reach : -reach;
        return svgPoint(arm == 'R' || arm == 'L' ? Point{signedReach, 0} : Point{0, signedReach});
    };
    if (arms.size() == 2) {
        return 'M' + end(arms[0]) + "Q0 0 " + end(arms[1]);
    }
    std::string path = "M-1 0H1";
    for (const char arm : arms) {
        path += "M0 0L" + end(arm);
    }
    return path;
}

std::string roadMarkup(std::string_view arms, const RoadColours& colours) {
    // Each layer reaches a little further into the next cell than the one below it, so that no seam shows.
    const auto layer = [arms](const std::string& colour, int width, double reach, const std::string& more = {}) {
        return "<path d='" + roadLine(arms, reach) + "' fill='none' stroke='" + colour + "' stroke-width='" +
               std::to_string(width) + "' " + more + "/>";
    };
    return "<g transform='matrix(1 0.5 -1 0.5 0 0)'>" + layer(colours.edge, 30, 22.6) + layer(colours.fill, 24, 23.6) +
           layer(colours.mark, 7, 22, "stroke-dasharray='0 8 6 8' stroke-linecap='butt'") + "</g>";
}

/// Cuts the drawn part out of a canvas, as wide to the left of the middle as to the right.
ChipImage trimmed(std::string name, const Bitmap& canvas) {
    const InkBounds ink = InkBounds::of(canvas);
    const int halfWidth = std::max(CANVAS / 2 - ink.left, ink.right - CANVAS / 2) + 1;
    const int top = ink.top - 1;
    const int bottom = ink.bottom + 1;
    Bitmap bitmap(halfWidth * 2, bottom - top);
    bitmap.draw(canvas, halfWidth - CANVAS / 2, -top);
    return {std::move(name), std::move(bitmap), {0, bottom - CANVAS / 2.0 - STANDARD_BOTTOM}};
}

} // namespace

std::string chipName(const Stage& stage, Kind kind) {
    return stage.name() + KINDS.at(static_cast<size_t>(kind)).blockType;
}

void ChipLibrary::addStage(const Stage& stage, const Drawings& drawings) {
    // Draws an image unless it is there already, and gives its name.
    const auto image = [&](const std::string& name, const std::string& markup) {
        if (std::ranges::count(images, name, &ChipImage::name) == 0) {
            const std::string centred =
                "<g transform='translate(" + svgPoint({CANVAS / 2.0, CANVAS / 2.0}) + ")'>" + markup + "</g>";
            images.push_back(trimmed(name, drawings.render(centred, CANVAS, CANVAS)));
        }
        return name;
    };
    const RoadColours litRoad{"#ff9a1f", "#fff23d", "#ffffff"};
    const std::string halo = image("Halo", drawings.use("block-halo"));
    const std::string star = image("Star", drawings.use("block-star"));

    for (const KindName& kind : KINDS) {
        Chip chip{chipName(stage, kind.kind), kind.blockType, {}};
        if (kind.kind == Kind::Road) {
            for (const auto& [state, arms] : ROAD_SHAPES) {
                chip.states.push_back({state,
                                       {image(chip.name + '_' + state, roadMarkup(arms, stage.roadColours))},
                                       {image(std::string("LitRoad_") + state, roadMarkup(arms, litRoad))}});
            }
        } else {
            const std::string stop = image(chip.name, drawings.use(std::string("block-") + kind.source));
            chip.states.push_back({"default", {stop}, {halo, stop}});
            if (kind.kind == Kind::Town) {
                chip.states.push_back({"star", {stop, star}, {halo, stop, star}});
            }
        }
        chips.push_back(std::move(chip));
    }
}

Bitmap ChipLibrary::pack() {
    std::ranges::stable_sort(images, std::greater(), [](const ChipImage& image) { return image.bitmap.height; });
    int x = SHEET_WIDTH;
    int rowTop = 0;
    int height = PADDING;
    for (ChipImage& image : images) {
        if (x + image.bitmap.width + PADDING > SHEET_WIDTH) {
            x = PADDING;
            rowTop = height;
            height += image.bitmap.height + PADDING;
        }
        image.x = x;
        image.y = rowTop;
        x += image.bitmap.width + PADDING;
    }
    Bitmap sheet(SHEET_WIDTH, height);
    for (const ChipImage& image : images) {
        sheet.draw(image.bitmap, image.x, image.y);
    }
    return sheet;
}

} // namespace bake::stages
