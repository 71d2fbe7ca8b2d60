/*
 * Draws the cell borders as lines between projected cell corners, and draws them all again when
 * the size or the zoom changes.
 */
#include "game/isoFieldLibrary/IsoGrid.h"

#include "game/isoFieldLibrary/IsoUtility.h"
#include "platform/display/Sprite.h"

namespace game {

IsoGrid::IsoGrid(Sprite* parent) {
    parent->addChild(this);
}

void IsoGrid::draw(const Size& size) {
    nowSize = size;
    reset();
    const auto line = [this](Point from, Point to) {
        drawLine(IsoUtility::isoGridToScreen(from), IsoUtility::isoGridToScreen(to), nowScale, 0xFF0000);
    };
    // The bound is included to close the far side: 10 cells need 11 lines.
    for (int x = 0; x <= size.get_widthInt(); ++x) {
        line(Point(x, 0), Point(x, size.get_height()));
    }
    for (int y = 0; y <= size.get_heightInt(); ++y) {
        line(Point(0, y), Point(size.get_width(), y));
    }
}

void IsoGrid::changeScale(double scale) {
    // At zoom 2 the lines are 0.5 thick; the scale must not be zero.
    nowScale = 1 / scale;
    draw(nowSize);
}

} // namespace game
