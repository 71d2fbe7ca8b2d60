#pragma once

#include "game/geom/IAxonometricTransformation.h"

namespace game {

/// Converts points with the installed projection.
class IsoMath {
public:
    static const Ref<IAxonometricTransformation>& get_transformationObject() { return transformationObj; }
    /// Null installs the default projection.
    static void set_transformationObject(const Ref<IAxonometricTransformation>& value);
    static void dispose() { transformationObj = nullptr; }

    /// Both give the converted point, and also write it into `pt` unless `createNew` is set.
    static Pt screenToIso(Pt& pt, bool createNew = false);
    static Pt isoToScreen(Pt& pt, bool createNew = false);

private:
    static inline constinit Ref<IAxonometricTransformation> transformationObj;
};

} // namespace game
