/*
 * Loads a route point by offering the reader each stored name with the member that takes its
 * value.
 */
#include "game/mapEditor/data/field/EnemyRouteData.h"

#include "game/mapEditor/data/RecordReader.h"

namespace game {

void EnemyRouteData::read(RecordReader& in) {
    in("position", position);
    in("nodeId", nodeId);
    in("isoPosition", isoPosition);
    in("id", id);
    in("enemyId", enemyId);
}

} // namespace game
