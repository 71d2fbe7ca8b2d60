#pragma once

#include "game/geom/Pt.h"

namespace game {

/// A projection between the map's own space and the screen.
class IAxonometricTransformation : public Object {
public:
    virtual Pt spaceToScreen(const Pt& space) const = 0;
    virtual Pt screenToSpace(const Pt& screen) const = 0;
};

} // namespace game
