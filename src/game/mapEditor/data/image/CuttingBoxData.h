#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

/// A named box that the editor has drawn on a picture.
class CuttingBoxData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.image.CuttingBoxData";

    void read(RecordReader& in) override;

    Rectangle rect;
    std::string label;
    std::string instanceName;
    std::string chipImageName;
    bool isEnabled = true;
};

} // namespace game
