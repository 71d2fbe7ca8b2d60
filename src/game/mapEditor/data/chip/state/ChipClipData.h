#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class CollisionData;
class MappingChipData;

/// One frame of a chip's look.
class ChipClipData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.state.ChipClipData";

    void read(RecordReader& in) override;
    void stringToEnum();
    void enumToString();
    Point get_clipSize() const { return Point(left + center + right, top + middle + bottom); }

    /// Bottom to top.
    std::vector<Ref<MappingChipData>> mappingDatas;

    // The editor's own: collision shapes, and the rows, columns and nine cells of a chip that can be resized.
    std::vector<Ref<CollisionData>> collisions;
    int top = 0;
    int middle = 0;
    int bottom = 0;
    int left = 0;
    int center = 0;
    int right = 0;
    Value positionLT = Value::list();
    Value positionCT = Value::list();
    Value positionRT = Value::list();
    Value positionLM = Value::list();
    Value positionCM = Value::list();
    Value positionRM = Value::list();
    Value positionLB = Value::list();
    Value positionCB = Value::list();
    Value positionRB = Value::list();
};

} // namespace game
