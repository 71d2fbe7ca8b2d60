/*
 * Loads the chip library and passes kind conversions on to its chips. The images in `imageChipMap`
 * take no part in them.
 */
#include "game/mapEditor/data/field/FieldMapLibrarySaveData.h"

#include "game/mapEditor/data/RecordReader.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/image/ChipImageData.h"

namespace game {

void FieldMapLibrarySaveData::read(RecordReader& in) {
    in("imageChipMap", imageChipMap);
    in("blockMap", blockMap);
    in("libraryName", libraryName);
    in("chipSize", chipSize);
}

void FieldMapLibrarySaveData::stringToEnum() {
    // Every entry must hold a chip; an empty reference would be dereferenced here and in
    // `enumToString`.
    for (const auto& [name, chip] : blockMap) {
        chip->stringToEnum();
    }
}

void FieldMapLibrarySaveData::enumToString() {
    for (const auto& [name, chip] : blockMap) {
        chip->enumToString();
    }
}

} // namespace game
