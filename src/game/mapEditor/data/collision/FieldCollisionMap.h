#pragma once

#include "game/mapEditor/data/collision/FieldCollisionBoxData.h"
#include "platform/base/Geometry.h"

namespace game {

/// The editor's collision grid of a map.
struct FieldCollisionMap {
    std::vector<Point> collisionPositionMap;
    std::vector<FieldCollisionBoxData> collisionBoxs;
    std::vector<FieldCollisionBoxData> behaviorBoxs;
};

} // namespace game
