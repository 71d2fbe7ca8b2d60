#pragma once

#include "game/mapEditor/data/MapRecord.h"

namespace game {

/// A point of an enemy's route, as the editor keeps it.
class EnemyRouteData : public MapRecord {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.field.EnemyRouteData";

    void read(RecordReader& in) override;

    std::optional<Point> position;
    int nodeId = -1;
    std::optional<Point> isoPosition;
    int id = 0;
    int enemyId = 0;
};

} // namespace game
