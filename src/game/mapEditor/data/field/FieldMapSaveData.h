#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class FieldMapData;

/// The root of a map file.
class FieldMapSaveData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.field.FieldMapSaveData";

    void read(RecordReader& in) override;

    Ref<FieldMapData> fieldMapData;

    // The editor's own.
    std::string libraryName;
    std::optional<Point> chipSize;
    std::optional<Point> characterPosition;
    int characterDirection = 0;
};

} // namespace game
