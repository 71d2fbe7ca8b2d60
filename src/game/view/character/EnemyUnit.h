#pragma once

#include "game/view/character/CharacterUnit.h"

namespace game {

class EnemyRoute;
class PlayerUnit;

/// A creature that walks its route over and over, and hands itself to the player's unit when it sets out for the
/// player's node. In the opening tutorial the first one follows a script instead, and the others stand still.
class EnemyUnit : public CharacterUnit {
public:
    explicit EnemyUnit(int slot);

    void init() override;
    void update(int hopLength) override;

    const Ref<EnemyRoute>& get_enemyRoute() const { return enemyRoute; }
    void set_enemyRoute(const Ref<EnemyRoute>& route);
    /// Ends the present hop and walks on at once.
    void reStart(int hopLength);
    /// Sets it walking, unless it is waiting for a catch or is in one.
    void walkOn();
    /// Does nothing in the opening tutorial.
    void pause(bool value);

    Weak<PlayerUnit> player;
    /// The place in the route of the node that it last set out for.
    int routeCounter = 0;

private:
    void roam(int hopLength);
    void walk(int hopLength);
    void followScript(int hopLength);
    void walkScript(int hopLength);
    /// Sets out for the route's node at `routeCounter`; false when the route has none there.
    bool setOut();
    bool headsForPlayer() const;

    Ref<EnemyRoute> enemyRoute;
    /// For how many more hops it ignores the player.
    int skipCounter = 0;
    /// How far the hop had run when it met the player, and when it was paused.
    double catchPauseTime = 0;
    double pauseTime = 0;
    bool tutorialBarrier = false;
};

} // namespace game
