/*
 * Loads the root of a map file, whose `fieldMapData` holds the map itself; the other entries are
 * settings beside it.
 */
#include "game/mapEditor/data/field/FieldMapSaveData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/field/FieldMapData.h"

namespace game {

void FieldMapSaveData::read(RecordReader& in) {
    in("fieldMapData", fieldMapData);
    in("libraryName", libraryName);
    in("chipSize", chipSize);
    in("characterPosition", characterPosition);
    in("characterDirection", characterDirection);
}

} // namespace game
