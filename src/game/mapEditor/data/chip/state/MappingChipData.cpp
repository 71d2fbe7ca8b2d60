/*
 * Reads one image of a frame from the file by member name.
 */
#include "game/mapEditor/data/chip/state/MappingChipData.h"

#include "game/mapEditor/data/RecordReader.h"

namespace game {

void MappingChipData::read(RecordReader& in) {
    in("instanceName", instanceName);
    // An absent or null position leaves the optional empty, which differs from an offset of (0,
    // 0).
    in("position", position);
    in("chipImageName", chipImageName);
    in("positionRect", positionRect);
    in("localPositionRect", localPositionRect);
}

} // namespace game
