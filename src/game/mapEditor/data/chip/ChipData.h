#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class ChipClipData;
class ChipStateData;

/// Something that can be placed on a map, with all its looks.
class ChipData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.ChipData";

    void read(RecordReader& in) override;
    virtual void stringToEnum();
    virtual void enumToString();
    void dispose() {}

    std::string instanceName;
    /// The first is shown until another is set.
    std::vector<Ref<ChipStateData>> states;

    // The editor's own.
    Point size{32, 32};
    std::string idName;
    std::string idNameJp;
    Ref<ChipClipData> clipLayout;
};

} // namespace game
