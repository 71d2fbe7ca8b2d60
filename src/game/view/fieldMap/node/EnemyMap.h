#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class EnemyRoute;
class NodeMap;

/// The routes of a stage's enemy file. They are for reference only: the enemies walk the lists that the server sends.
class EnemyMap : public Sprite {
public:
    EnemyMap(std::string_view csv, const Ref<NodeMap>& nodeMap);

    std::vector<Ref<EnemyRoute>> enemyRoutes;
};

} // namespace game
