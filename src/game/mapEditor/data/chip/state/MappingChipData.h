#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

/// One image of a frame.
class MappingChipData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.state.MappingChipData";

    void read(RecordReader& in) override;

    /// Its name on the chip sheet; empty for none.
    std::string instanceName;
    /// Added to the image's usual place.
    std::optional<Point> position;

    // The editor's own.
    std::string chipImageName;
    std::optional<Rectangle> positionRect;
    std::optional<Rectangle> localPositionRect;
};

} // namespace game
