/*
 * Gives a stop on the map an invisible rectangle to touch, sized by the kind of its block. One
 * table serves both as the list of touchable kinds and as the source of their heights.
 */
#include "game/view/fieldMap/ClickGrid.h"

#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace game {

namespace {

struct Area {
    std::string_view kind;
    double height;
    /// Seen only when the quad's alpha is raised to check the areas.
    Color color;
};

constexpr Area AREAS[] = {
    {"ShipGrid", 60, 0xFF0000},     {"CardGrid", 80, 0x00FF00}, {"TownGrid", 110, 0x00FFFF},
    {"MaterialGrid", 80, 0x0000FF}, {"Default", 60, 0xFF00FF},
};
/// Below the top corner of the cell.
constexpr double BOTTOM = 50;

const Area* areaOf(const IsoBlockParts& block) {
    return std::ranges::find(AREAS, block.data->blockType, &Area::kind);
}

} // namespace

bool ClickGrid::suits(const IsoBlockParts& block) {
    return areaOf(block) != std::end(AREAS);
}

// The block must have passed `suits`; for another kind the search gives the table's end, which
// must not be read.
ClickGrid::ClickGrid(const Ref<IsoBlockParts>& stop) : block(stop) {
    const Area& area = *areaOf(*stop);
    const double width = IsoField::chipSize.get_width();
    const auto quad = make<Quad>(width, area.height, area.color);
    // The lower edge lies 50 below the cell's corner for every kind, so height grows upwards: a
    // town's area runs from -60 to 50.
    quad->moveTo(-width / 2, BOTTOM - area.height);
    quad->set_alpha(0);
    addChild(quad);
    moveTo(stop->data->position.x, stop->data->position.y);
}

} // namespace game
