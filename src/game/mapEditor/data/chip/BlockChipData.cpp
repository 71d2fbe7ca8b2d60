/*
 * Extends the chip's reading and name conversion with the block's own members. Each override runs
 * the `ChipData` version first, which handles the states and the clip layout.
 */
#include "game/mapEditor/data/chip/BlockChipData.h"

#include "game/mapEditor/data/KindName.h"
#include "game/mapEditor/data/RecordReader.h"

namespace game {

void BlockChipData::read(RecordReader& in) {
    ChipData::read(in);
    in("blockType", blockType);
    in("blockTypeString", blockTypeString);
    in("isoHeight", isoHeight);
    in("origin", origin);
}

void BlockChipData::stringToEnum() {
    ChipData::stringToEnum();
    // The arguments run from source to destination, and `enumToString` passes the same two members
    // the other way round.
    moveKindName(blockTypeString, blockType);
}

void BlockChipData::enumToString() {
    ChipData::enumToString();
    moveKindName(blockType, blockTypeString);
}

} // namespace game
