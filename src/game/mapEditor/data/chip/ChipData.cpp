/*
 * Reads a chip and passes name conversion down to its clip layout and states, which pass it on to
 * their collision shapes.
 */
#include "game/mapEditor/data/chip/ChipData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/chip/state/ChipClipData.h"
#include "game/mapEditor/data/chip/state/ChipStateData.h"

namespace game {

void ChipData::read(RecordReader& in) {
    in("instanceName", instanceName);
    in("states", states);
    // A member absent from the file keeps its initial value, so `size` stays at 32 by 32.
    in("size", size);
    in("idName", idName);
    in("idNameJp", idNameJp);
    in("clipLayout", clipLayout);
}

void ChipData::stringToEnum() {
    // The layout is optional and may be null. States read from a file are never null, because the
    // reader leaves out such items.
    if (clipLayout) {
        clipLayout->stringToEnum();
    }
    for (const auto& state : states) {
        state->stringToEnum();
    }
}

void ChipData::enumToString() {
    if (clipLayout) {
        clipLayout->enumToString();
    }
    for (const auto& state : states) {
        state->enumToString();
    }
}

} // namespace game
