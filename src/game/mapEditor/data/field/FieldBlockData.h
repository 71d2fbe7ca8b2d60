#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

class BehaviorData;

/// One block of a map.
class FieldBlockData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.field.FieldBlockData";

    void read(RecordReader& in) override;
    void stringToEnum();
    void enumToString();
    /// A copy that belongs to no node.
    Ref<FieldBlockData> clone() const;

    /// The name of its chip in the library.
    std::string blockId;
    std::string instanceName;
    int instanceCount = 0;
    /// Its cell, that cell's top corner in field pixels, and the cell within its chunk.
    std::optional<Point> isoPosition;
    Point position;
    Point localPosition;
    /// The box of its images, about `position`.
    Rectangle rect;
    std::string blockType;
    std::string blockTypeString;

    // The editor's own; the game takes its nodes from the node file.
    int nodeId = 0;
    Value linkedNodes;
    int eventId = 0;
    bool isNotMoveEnemy = false;
    Point size;
    double rotation = 0;
    bool reverseH = false;
    bool reverseV = false;
    int level = 0;
    int layer = 0;
    int depthIndex = 0;
    bool depthCheck = false;
    bool hideGraphic = false;
    Rectangle collisionRect;
    std::vector<Ref<BehaviorData>> behaviors;
    std::string behaviorType;
    std::string behaviorTypeString;
};

} // namespace game
