/*
 * Finds cells through the projection installed in IsoMath, which must be set first, and goes back
 * to pixels by a formula of its own from the chip size.
 */
#include "game/isoFieldLibrary/IsoUtility.h"

#include "game/geom/IsoMath.h"
#include "game/isoFieldLibrary/IsoField.h"

#include <cmath>

namespace game {

namespace {

Point toIso(Point pixel) {
    Pt point(pixel.x, pixel.y);
    return IsoMath::screenToIso(point);
}

} // namespace

Point IsoUtility::screenToIsoGrid(Point pixel) {
    const Point iso = toIso(pixel);
    // Rounding down keeps pixels just outside the map out of cell 0: -0.5 becomes -1, where
    // truncation would give 0.
    return {std::floor(iso.x / gridSize), std::floor(iso.y / gridSize)};
}

Point IsoUtility::isoGridToScreen(Point cell) {
    return {(cell.x - cell.y) * IsoField::chipSize.get_width() / 2,
            (cell.x + cell.y) * IsoField::chipSize.get_height() / 2};
}

Rectangle IsoUtility::screenRectToIsoRect(const Rectangle& pixels) {
    const Point first = toIso({pixels.x, pixels.y});
    const Point span = toIso({pixels.right(), pixels.bottom()}) - first;
    return {std::trunc(first.x / gridSize), std::trunc(first.y / gridSize), std::ceil(span.x / gridSize),
            std::ceil(span.y / gridSize)};
}

} // namespace game
