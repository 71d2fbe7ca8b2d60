/*
 * Reads one frame with its images, collision shapes and cell layout. Name conversion touches only
 * the collisions, as the images hold no enumerated values.
 */
#include "game/mapEditor/data/chip/state/ChipClipData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/chip/state/MappingChipData.h"
#include "game/mapEditor/data/collision/CollisionData.h"

namespace game {

void ChipClipData::read(RecordReader& in) {
    in("mappingDatas", mappingDatas);
    in("collisions", collisions);
    in("top", top);
    in("middle", middle);
    in("bottom", bottom);
    in("left", left);
    in("center", center);
    in("right", right);
    // The nine cells are plain `Value` members, so they are stored as decoded, without becoming
    // records.
    in("positionLT", positionLT);
    in("positionCT", positionCT);
    in("positionRT", positionRT);
    in("positionLM", positionLM);
    in("positionCM", positionCM);
    in("positionRM", positionRM);
    in("positionLB", positionLB);
    in("positionCB", positionCB);
    in("positionRB", positionRB);
}

void ChipClipData::stringToEnum() {
    // Two frames may share one shape, since an object referred to twice becomes one record.
    // Converting it again does nothing, because the first pass emptied the names.
    for (const auto& collision : collisions) {
        collision->stringToEnum();
    }
}

void ChipClipData::enumToString() {
    for (const auto& collision : collisions) {
        collision->enumToString();
    }
}

} // namespace game
