/*
 * Picks the look of each road from the blocks in the four cells around it. Blocks are first
 * gathered by cell with add; allCheckRoad then works out the four arms of the blocks that are not
 * images and turns them into a state name. A link found from one block is also recorded on its
 * neighbour, whose look is then refreshed.
 */
#include "game/view/fieldMap/RoadShapes.h"

#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/mapEditor/data/field/FieldBlockData.h"

namespace game {

namespace {

/// R, T, L and B, in the order of `IsoBlockParts::roadCheck`.
constexpr std::array<Point, 4> NEIGHBOURS{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

/// By the sum of the arms: R 1, T 2, L 4, B 8. A corner and a three-way piece are named after the sides they lack.
constexpr std::string_view SHAPES[] = {"default",  "way1R", "way1T", "cornerLB", "way1L", "way2H",
                                       "cornerRB", "way3B", "way1B", "cornerLT", "way2V", "way3L",
                                       "cornerRT", "way3T", "way3R", "cross"};

} // namespace

void RoadShapes::add(const Ref<IsoBlockParts>& block) {
    const Point cell = block->data->isoPosition.value();
    auto& blocks = mapping[{cell.x, cell.y}];
    blocks.insert(blocks.begin(), block);
}

void RoadShapes::allCheckRoad() const {
    for (const auto& [cell, blocks] : mapping) {
        for (const auto& block : blocks) {
            if (block->isImage()) {
                continue;
            }
            for (size_t direction = 0; direction < NEIGHBOURS.size(); ++direction) {
                checkRoad(*block, direction, Point(cell.first, cell.second) + NEIGHBOURS[direction]);
            }
            changeRoadState(*block);
        }
    }
}

void RoadShapes::checkRoad(IsoBlockParts& block, size_t direction, Point address) const {
    block.roadCheck[direction] = false;
    const auto found = mapping.find({address.x, address.y});
    if (found == mapping.end()) {
        return;
    }
    for (const auto& neighbour : found->second) {
        block.roadCheck[direction] = !neighbour->isImage();
        if (!neighbour->isImage()) {
            // Directions two apart face each other: L is 2, and (2 + 2) % 4 gives 0, which is R.
            neighbour->roadCheck[(direction + 2) % NEIGHBOURS.size()] = true;
            changeRoadState(*neighbour);
        }
    }
}

void RoadShapes::changeRoadState(IsoBlockParts& block) {
    // Blocks that are no roads still count as neighbours, yet keep their own state.
    if (block.isRoad()) {
        const auto [right, top, left, bottom] = block.roadCheck;
        // Right and left arms give 1 + 4 = 5, way2H; right and top give 3, cornerLB, which lacks
        // left and bottom.
        block.set_state(SHAPES[(right ? 1 : 0) + (top ? 2 : 0) + (left ? 4 : 0) + (bottom ? 8 : 0)]);
    }
}

} // namespace game
