/*
 * Reads one look with its frames and passes name conversion to each frame.
 */
#include "game/mapEditor/data/chip/state/ChipStateData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/chip/state/ChipClipData.h"

namespace game {

void ChipStateData::read(RecordReader& in) {
    in("id", id);
    // Items that are no `ChipClipData` are left out, and the frames after them move up one index.
    in("timeLine", timeLine);
    in("name", name);
}

void ChipStateData::stringToEnum() {
    for (const auto& frame : timeLine) {
        frame->stringToEnum();
    }
}

void ChipStateData::enumToString() {
    for (const auto& frame : timeLine) {
        frame->enumToString();
    }
}

} // namespace game
