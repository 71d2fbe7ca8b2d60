#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class BlockChipData;
class ChipImageData;

/// The root of the chip library: the chips of all stages, and where their images lie on the chip sheet.
class FieldMapLibrarySaveData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.field.FieldMapLibrarySaveData";

    void read(RecordReader& in) override;
    /// A file holds enumerated values by name; the editor calls these after loading and before saving.
    void stringToEnum();
    void enumToString();

    TextMap<ChipImageData> imageChipMap;
    TextMap<BlockChipData> blockMap;

    // The editor's own.
    std::string libraryName;
    std::optional<Point> chipSize;
};

} // namespace game
