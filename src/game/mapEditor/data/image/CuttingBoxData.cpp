/*
 * Loads a cutting box: its rectangle, its names and whether it is enabled.
 */
#include "game/mapEditor/data/image/CuttingBoxData.h"

#include "game/mapEditor/data/RecordReader.h"

namespace game {

void CuttingBoxData::read(RecordReader& in) {
    in("rect", rect);
    in("label", label);
    in("instanceName", instanceName);
    in("chipImageName", chipImageName);
    in("isEnabled", isEnabled);
}

} // namespace game
