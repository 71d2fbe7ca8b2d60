#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class ChipClipData;

/// One look of a chip.
class ChipStateData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.state.ChipStateData";

    void read(RecordReader& in) override;
    void stringToEnum();
    void enumToString();

    /// The label by which a block asks for it.
    std::string id;
    /// Frame 0 is the normal one and frame 1 the lit one.
    std::vector<Ref<ChipClipData>> timeLine;
    std::string name;
};

} // namespace game
