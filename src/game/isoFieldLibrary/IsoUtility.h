#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace game {

/// Between cells and field pixels. Cell x grows to the lower right and y to the lower left; field pixels count from
/// the top corner of cell (0, 0).
class IsoUtility {
public:
    /// The side of a cell in the map's own space.
    static constexpr int gridSize = 44;

    /// The cell under a pixel.
    static Point screenToIsoGrid(Point pixel);
    /// The top corner of a cell.
    static Point isoGridToScreen(Point cell);
    static Point isoGridToScreenPt(Point cell) { return isoGridToScreen(cell); }
    static Point addressToIsoGrid(Point address) { return isoGridToScreen(address); }
    /// From the top left corner's cell, cut toward zero, to the bottom right corner.
    static Rectangle screenRectToIsoRect(const Rectangle& pixels);
};

} // namespace game
