#pragma once

#include "game/geom/IAxonometricTransformation.h"

namespace game {

/// The projection in which a square of the ground is a diamond twice as wide as it is high.
class DefaultIsometricTransformation : public IAxonometricTransformation {
public:
    explicit DefaultIsometricTransformation(bool projectValuesToAxonometricAxes = false,
                                            bool maintainZAxisRatio = false);

    Pt spaceToScreen(const Pt& space) const override;
    Pt screenToSpace(const Pt& screen) const override;

private:
    /// What the ground axes and the height are multiplied by on their way to the screen.
    double groundFactor() const;
    double heightFactor() const;

    double ratio = 2;
    double axialProjection;
    bool bAxonometricAxesProjection;
    bool bMaintainZAxisRatio;
};

} // namespace game
