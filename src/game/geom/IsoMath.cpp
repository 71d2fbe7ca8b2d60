/*
 * Passes points to one shared projection. It must be installed through set_transformationObject
 * before the first conversion and again after dispose, since the conversions use it without a null
 * check.
 */
#include "game/geom/IsoMath.h"

#include "game/geom/DefaultIsometricTransformation.h"

namespace game {

void IsoMath::set_transformationObject(const Ref<IAxonometricTransformation>& value) {
    transformationObj = value;
    if (!value) {
        transformationObj = make<DefaultIsometricTransformation>();
    }
}

Pt IsoMath::screenToIso(Pt& pt, bool createNew) {
    const Pt converted = transformationObj->screenToSpace(pt);
    return createNew ? converted : pt = converted;
}

Pt IsoMath::isoToScreen(Pt& pt, bool createNew) {
    const Pt converted = transformationObj->spaceToScreen(pt);
    return createNew ? converted : pt = converted;
}

} // namespace game
