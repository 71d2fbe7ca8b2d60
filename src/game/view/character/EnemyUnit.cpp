/*
 * Walks an enemy along its route and starts a catch when its target node is one that the player
 * stands on, leaves or heads for. In normal play update goes through roam, a state machine in
 * which walk makes the hops and the catch states interrupt them. During the early tutorial a
 * script replaces this: the unit with id 0 walks its route once without catching, and the others
 * just animate. The player must be set before the unit walks, and a route before it sets out.
 */
#include "game/view/character/EnemyUnit.h"

#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/BarrierButton.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Loop.h"

namespace game {

namespace {

using enum StateType;

/// After a catch the player is left alone for this many hops.
constexpr int GRACE_HOPS = 10;
/// The scripted enemy waits before this node until the player turns back.
constexpr int AMBUSH_NODE = 6;

bool scripted() {
    return GameConfig::tutorial->step < Tutorial::EarthFieldConstStep;
}

} // namespace

EnemyUnit::EnemyUnit(int slot)
    : CharacterUnit(slot, CharacterType::Enemy,
                    {.frontGet = SequenceName::CatFrontGet_01,
                     .frontNormal = SequenceName::CatFrontNomal_01,
                     .frontRaid = SequenceName::CatFrontRaid_01,
                     .rearNormal = SequenceName::CatRearNomal_01,
                     .rearRaid = SequenceName::CatRearRaid_01}) {}

void EnemyUnit::init() {
    CharacterUnit::init();
    skipCounter = 0;
    tutorialBarrier = false;
    // One without a route never takes a step, and would never be given a motion.
    setMotion(MotionName::Normal);
}

void EnemyUnit::set_enemyRoute(const Ref<EnemyRoute>& route) {
    enemyRoute = route;
    nowState = EarthMoveStart;
    // Entry 0 is taken as the starting node, so the first hop of normal play goes to entry 1.
    routeCounter = 1;
}

void EnemyUnit::reStart(int hopLength) {
    nowState = EarthMove;
    // Dates the hop back by its full length, so the update below finds it finished and lands at
    // once.
    blockMoveStartTime = Loop::uptime() - hopLength;
    update(hopLength);
}

void EnemyUnit::walkOn() {
    // Relies on the catch states lying side by side in StateType. A catch in progress is left
    // alone, even under a pause.
    if (activeState() < EarthCatchReady || activeState() > EarthCatchCompleteEnd) {
        // Has to come before the state is set, since leaving the pause writes the old state back.
        pause(false);
        nowState = EarthMove;
    }
}

void EnemyUnit::pause(bool value) {
    if (scripted()) {
        return;
    }
    if (value && enterPause()) {
        // Keeps the part of the hop already done. Paused 120 ms in, the unit resumes 120 ms in,
        // however long the pause was.
        pauseTime = Loop::uptime() - blockMoveStartTime;
    } else if (!value && leavePause()) {
        blockMoveStartTime = Loop::uptime() - pauseTime;
    }
}

void EnemyUnit::update(int hopLength) {
    if (!scripted()) {
        roam(hopLength);
    } else if (id == 0) {
        followScript(hopLength);
    }
    CharacterUnit::update(hopLength);
}

void EnemyUnit::roam(int hopLength) {
    switch (nowState) {
    case EarthCatchReady:
        player->enemyCatch(this);
        break;
    case EarthCatchCompleteEnd:
        // Takes up the interrupted hop where the catch broke it off.
        blockMoveStartTime = Loop::uptime() - catchPauseTime;
        skipCounter = GRACE_HOPS;
        nowState = EarthMove;
        break;
    case EarthMoveStart:
        setOut();
        nowState = EarthMove;
        break;
    case EarthMove:
        walk(hopLength);
        break;
    default:
        break;
    }
}

void EnemyUnit::walk(int hopLength) {
    const double fraction = hopFraction(hopLength);
    moveNextNode(fraction);
    if (skipCounter == 0 && headsForPlayer()) {
        nowState = EarthCatchReady;
        catchPauseTime = Loop::uptime() - blockMoveStartTime;
    } else if (fraction >= 1) {
        // With the route 4, 7, 9, 4 the counter reaches 4 after the last landing and setOut
        // refuses. It is then set to 0, and the next frame, whose hop still counts as over, raises
        // it to 1 and sets out for 7.
        ++routeCounter;
        if (!setOut()) {
            // A route ends where it begins, so the next frame goes on with its second node.
            routeCounter = 0;
        } else if (skipCounter > 0) {
            --skipCounter;
        }
    }
}

void EnemyUnit::followScript(int hopLength) {
    if (nowState == TutorialWait) {
        setMotion(MotionName::Get);
    } else if (nowState == TutorialStart) {
        // The counter names the node to start from, so this first hop is over already.
        setOut();
        blockMoveStartTime -= hopLength;
        nowState = TutorialMove;
    } else if (nowState == TutorialMove) {
        walkScript(hopLength);
    }
}

void EnemyUnit::walkScript(int hopLength) {
    const double fraction = hopFraction(hopLength);
    moveNextNode(fraction);
    // The flag limits the sound and the barrier change to the first meeting after init.
    if (!tutorialBarrier && headsForPlayer()) {
        GameConfig::soundManager->seRequest(SeKind::Cancel);
        PageManager::earth->barrierBt->offBarrier();
        tutorialBarrier = true;
    }
    if (fraction < 1) {
        return;
    }
    ++routeCounter;
    if (!setOut()) {
        nowState = TutorialWait;
        setMotion(MotionName::Get);
    } else if (GameConfig::tutorial->step < TutorialStep::EARTH_RETURN_MOVE && get_nextNodeId() == AMBUSH_NODE) {
        nowState = TutorialWait;
    }
}

bool EnemyUnit::setOut() {
    // Outside the route nothing changes, so the old target and start time stay in force.
    if (routeCounter < 0 || routeCounter >= std::ssize(enemyRoute->routes)) {
        return false;
    }
    set_nextNodeId(enemyRoute->routes[routeCounter]);
    blockMoveStartTime = Loop::uptime();
    return true;
}

bool EnemyUnit::headsForPlayer() const {
    // Testing the node that the player is leaving catches two who swap places: an enemy going from
    // A to B meets a player going from B to A.
    return get_nextNodeId() == player->get_nowNodeId() || get_nextNodeId() == player->get_nextNodeId();
}

} // namespace game
