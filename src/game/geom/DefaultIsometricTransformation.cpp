/*
 * Projects map space onto a 2:1 isometric screen and back. Both directions divide or multiply by
 * the same groundFactor and heightFactor, and the screen point carries the scaled height in z, so
 * screenToSpace can undo spaceToScreen.
 */
#include "game/geom/DefaultIsometricTransformation.h"

#include <cmath>

namespace game {

DefaultIsometricTransformation::DefaultIsometricTransformation(bool projectValuesToAxonometricAxes,
                                                               bool maintainZAxisRatio)
    : axialProjection(std::cos(std::atan(0.5))), bAxonometricAxesProjection(projectValuesToAxonometricAxes),
      bMaintainZAxisRatio(maintainZAxisRatio) {}

Pt DefaultIsometricTransformation::spaceToScreen(const Pt& space) const {
    // With both flags off, space (44, 0, 0) gives screen (44, 22, 0).
    const Point ground = space * groundFactor();
    const double z = space.z * heightFactor();
    return {ground.x - ground.y, (ground.x + ground.y) / ratio - z, z};
}

Pt DefaultIsometricTransformation::screenToSpace(const Pt& screen) const {
    const double across = screen.x / ratio;
    // Adding z back takes out the lift of the height before the ground axes are separated.
    const double down = screen.y + screen.z;
    return {(down + across) / groundFactor(), (down - across) / groundFactor(), screen.z / heightFactor()};
}

double DefaultIsometricTransformation::groundFactor() const {
    return bAxonometricAxesProjection ? axialProjection : 1;
}

double DefaultIsometricTransformation::heightFactor() const {
    return bMaintainZAxisRatio && !bAxonometricAxesProjection ? 1 / axialProjection : 1;
}

} // namespace game
