#pragma once

#include "game/view/character/CharacterUnit.h"

namespace game {

class EnemyRoute;

/// A creature that walks its route and robs the player whom it meets.
class EnemyUnit : public CharacterUnit {
public:
    const Ref<EnemyRoute>& get_enemyRoute() const { return enemyRoute; }

    /// The place in the route of the node that it last set out for.
    int routeCounter = 0;

private:
    Ref<EnemyRoute> enemyRoute;
};

} // namespace game
