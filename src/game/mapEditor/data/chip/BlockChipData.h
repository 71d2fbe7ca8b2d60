#pragma once

#include "game/mapEditor/data/chip/ChipData.h"

namespace game {

/// The chip of a block.
class BlockChipData : public ChipData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.BlockChipData";

    void read(RecordReader& in) override;
    void stringToEnum() override;
    void enumToString() override;

    /// The name of a node kind, such as "Road".
    std::string blockType;
    std::string blockTypeString;

    // The editor's own.
    int isoHeight = 0;
    Point origin;
};

} // namespace game
