/*
 * Runs the player's figure as a state machine that moves on at each update: walking a route,
 * searching, or suffering a chain of catches. The three share `nowState`, so a catch stores the
 * interrupted activity in `enemyCatchOldState` and puts it back at the end. Some catch states last
 * until the game logic calls back or a clip ends. The times are start stamps on the loop's clock,
 * and they are moved later to leave out catches and pauses.
 */
#include "game/view/character/PlayerUnit.h"

#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/view/character/CharacterBalloon.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthTop.h"
#include "platform/clip/Clip.h"

namespace game {

namespace {

using enum StateType;

/// Into the clash, the poses change under its cloud; after it, both hold them for a moment.
constexpr double CLASH_TURN_MS = 300;
constexpr double GLOAT_MS = 500;

bool isWalk(StateType state) {
    return state == EarthMoveStart || state == EarthMove;
}

double since(double start) {
    return Loop::uptime() - start;
}

// The pitch is the number of milliseconds in a game second: at a pitch of 500, 1500 ms count as 3.
double gameSecondsSince(double start) {
    return since(start) / GameConfig::gameLogic->secondPitch;
}

} // namespace

PlayerUnit::PlayerUnit(int slot)
    : CharacterUnit(slot, CharacterType::Player,
                    {.frontLost = SequenceName::ComFrontLost_01,
                     .frontSearch = SequenceName::ComFrontSearch_01,
                     .frontNormal = SequenceName::ComFrontNomal_01,
                     .frontRaid = SequenceName::ComFrontRaid_01,
                     .frontSurprise = SequenceName::ComFrontRaid_01,
                     .rearLost = SequenceName::ComRearLost_01,
                     .rearNormal = SequenceName::ComRearNomal_01,
                     .rearRaid = SequenceName::ComRearRaid_01}),
      balloonA(make<CharacterBalloon>(this, -88, -220, "Blue")),
      balloonB(make<CharacterBalloon>(this, -88, -220, "Red")), fightSprite(make<Sprite>()),
      barrierSp(PartsManager::addSprite(this, 0, 0, false)), departureSp(PartsManager::addSprite(this, 0, 0)) {
    balloonA->set_visible(false);
    balloonB->set_visible(false);
    barrierSp->set_blendMode(BlendMode::ADD);
    addNamePlate();
}

void PlayerUnit::init() {
    CharacterUnit::init();
    // The last stage may have been left in the middle of anything.
    nowState = EarthWait;
    moveRoute.clear();
    // A leftover `nowEnemy` would keep `beginCatch` from starting a catch on the new stage, and
    // leftover entries would start one at once.
    enemyCatchCash.clear();
    nowEnemy = nullptr;
    balloonA->set_visible(false);
    balloonB->set_visible(false);
    hideFightClips();
    setData();
}

void PlayerUnit::update(int hopLength) {
    // The range tests here and in `isSearching` rely on the order of the states in `StateType`.
    // Whatever falls outside both ranges, waiting included, goes to `updateCatch`, which ignores
    // the states it has no case for.
    if (nowState >= EarthMoveStart && nowState <= EarthMoveEnd) {
        updateMove(hopLength);
    } else if (isSearching()) {
        updateSearch();
    } else {
        updateCatch();
    }
    // Tried at each update, so that an enemy that came during a search or a pause gets its turn as
    // soon as the player is free.
    beginCatch();
    for (DisplayObject* companion : std::initializer_list<DisplayObject*>{fightSprite, balloonA, balloonB}) {
        companion->moveTo(get_x(), get_y());
    }
    CharacterUnit::update(hopLength);
}

// During a catch only the remembered state changes, and `endCatch` then makes it the present one.
// Setting `nowState` here would break off the catch with its enemy still held.
void PlayerUnit::begin(StateType activity) {
    if (nowEnemy) {
        enemyCatchOldState = activity;
    } else {
        setState(activity);
    }
}

bool PlayerUnit::isSearching() const {
    return nowState >= EarthSearchWait && nowState <= EarthSearchEnd;
}

void PlayerUnit::updateMove(int hopLength) {
    if (nowState == EarthMoveStart) {
        startMove(hopLength);
    } else if (nowState == EarthMove) {
        walk(hopLength);
    } else if (nowState == EarthMoveComplete) {
        // The state moves on before the logic is told, so the arrival is reported once and a state
        // set during that call is not overwritten. The balloon goes at the next update, in
        // `endMove`.
        nowState = EarthMoveEnd;
        nodeMap->nowNodeId = get_nowNodeId();
        GameConfig::gameLogic->moveComplete(nodeMap->nodeById(get_nowNodeId()));
        GameConfig::soundManager->seStop();
    } else {
        endMove();
    }
}

void PlayerUnit::startMove(int hopLength) {
    GameConfig::soundManager->seRequest(SeKind::Move);
    // The route begins with the node stood on: a hop of no length, which is over at once.
    takeNextNode();
    // Set back by a full hop, so that the hop to the player's own node has already run out.
    blockMoveStartTime -= hopLength;
    // Counted after the first node was taken off: a route of 4 nodes leaves 3 hops, which at a
    // speed of 10 make 30 game seconds.
    moveMaxTime = static_cast<double>(moveRoute.size()) * GameConfig::playerSpeed;
    moveStartTime = 0;
    setMoveTime(0);
    balloonA->set_visible(true);
    nowState = EarthMove;
}

void PlayerUnit::walk(int hopLength) {
    if (moveStartTime == 0) {
        moveStartTime = Loop::uptime();
    }
    // The balloon runs on the time of the whole walk, the figure on that of the present hop. Both
    // starts must therefore be delayed together, as `delayMove` does.
    setMoveTime(gameSecondsSince(moveStartTime));
    const double fraction = hopFraction(hopLength);
    moveNextNode(fraction);
    GameConfig::gameLogic->setPlayerNowNode(nodeMap->nodeById(get_nowNodeId()));
    if (fraction < 1) {
        return;
    }
    // The target is taken off the route when its hop begins, so an empty route at the end of a hop
    // means that the last node is reached.
    if (moveRoute.empty()) {
        nowState = EarthMoveComplete;
    } else {
        takeNextNode();
        GameConfig::fieldMap->changeFormation(get_nextNodeId());
    }
}

// With an empty route the target stays as it is, but the clock of the hop still starts again.
void PlayerUnit::takeNextNode() {
    if (!moveRoute.empty()) {
        set_nextNodeId(moveRoute.front());
        moveRoute.pop_front();
    }
    blockMoveStartTime = Loop::uptime();
}

void PlayerUnit::endMove() {
    balloonA->set_visible(false);
    nowState = EarthWait;
}

// Each state lasts at least one update, and `EarthSearchWait` does nothing here. `EarthSearchEnd`
// is set before the logic hears of the result, so the report is made once.
void PlayerUnit::updateSearch() {
    if (nowState == EarthSearchStart) {
        GameConfig::soundManager->seRequest(SeKind::Explore);
        searchStartTime = Loop::uptime();
        setSearchTime(0);
        balloonB->set_visible(true);
        nowState = EarthSearchNext;
        setMotion(MotionName::Search);
    } else if (nowState == EarthSearchNext) {
        const double elapsed = gameSecondsSince(searchStartTime);
        setSearchTime(elapsed);
        if (elapsed >= searchMaxTime) {
            GameConfig::soundManager->seStop();
            nowState = EarthSearchComplete;
        }
    } else if (nowState == EarthSearchComplete) {
        setMotion(MotionName::Normal);
        nowState = EarthSearchEnd;
        GameConfig::gameLogic->searchComplete();
    } else if (nowState == EarthSearchEnd) {
        balloonB->set_visible(false);
        nowState = EarthWait;
    }
}

void PlayerUnit::enemyCatch(const Ref<EnemyUnit>& enemy) {
    enemy->setState(EarthCatchWait);
    enemyCatchCash.push_back(enemy);
    beginCatch();
    // `beginCatch` may have taken this enemy at once. If it still has to queue, it shows `Get`
    // while it waits.
    if (nowEnemy.get() != enemy.get()) {
        enemy->setMotion(MotionName::Get);
    }
}

/// Begins a chain of catches when an enemy is waiting and the player is free for it.
void PlayerUnit::beginCatch() {
    if (enemyCatchCash.empty() || nowEnemy || isPause || isSearching()) {
        return;
    }
    if (nowState == EarthMoveEnd) {
        // The walk is over; going back to it would never bring the buttons back.
        endMove();
    }
    // Both are noted once for the whole chain, before `takeNextEnemy` overwrites the state. Two
    // catches of 4 and 3 seconds thus delay the walk by 7 seconds in `endCatch`.
    enemyCatchOldState = nowState;
    catchStartTime = Loop::uptime();
    takeNextEnemy();
}

void PlayerUnit::takeNextEnemy() {
    nowEnemy = enemyCatchCash.front();
    enemyCatchCash.pop_front();
    // Reset for each enemy, so the last one in the chain decides whether `endCatch` stops the
    // sound.
    barrierHeld = false;
    nowState = EarthCatchReady;
    GameConfig::gameLogic->enemyCatchReady(nowEnemy->id);
}

void PlayerUnit::setBothStates(StateType state) {
    setState(state);
    nowEnemy->setState(state);
}

void PlayerUnit::enemyCatchStart() {
    if (nowEnemy) {
        setBothStates(EarthCatchStart);
    }
}

// The enemy jumps to the end of its catch and the player to the next in the queue, without the
// fight. Like the other two answers, it is ignored when no catch is under way.
void PlayerUnit::enemySkip() {
    if (nowEnemy) {
        nowEnemy->setState(EarthCatchCompleteEnd);
        barrierHeld = true;
        setState(EarthCatchNext);
    }
}

void PlayerUnit::enemyCatchNext() {
    if (nowEnemy) {
        setState(EarthCatchNext);
    }
}

// Four states wait for something else to move them on. `EarthCatchReady` waits for
// `enemyCatchStart` or `enemySkip`, `EarthCatchMotion` for the end of the exclamation clip,
// `EarthCatchFight` for the end of the raid clip, and `EarthCatchEnd` for `enemyCatchNext`.
void PlayerUnit::updateCatch() {
    switch (nowState) {
    case EarthCatchStart:
        direction = FRONT;
        exclamationType = ExclamationType::RED;
        show(*exclamationMc, "start");
        setMotion(MotionName::Surprise);
        nowEnemy->setMotion(MotionName::Raid);
        setBothStates(EarthCatchMotion);
        break;
    case EarthCatchMotionEnd:
        show(*raidMc, "raid");
        setBothStates(EarthCatchFight);
        motionStartTime = Loop::uptime();
        GameConfig::soundManager->seStop();
        GameConfig::soundManager->seRequest(SeKind::ClashEffect);
        break;
    case EarthCatchFight:
        if (since(motionStartTime) > CLASH_TURN_MS) {
            nowEnemy->setMotion(MotionName::Get);
            setMotion(MotionName::Lost);
        }
        break;
    case EarthCatchFightEnd:
        hide(*raidMc);
        setBothStates(EarthCatchComplete);
        motionStartTime = Loop::uptime();
        break;
    case EarthCatchComplete:
        if (since(motionStartTime) > GLOAT_MS) {
            setBothStates(EarthCatchCompleteEnd);
        }
        break;
    case EarthCatchCompleteEnd:
        // Set before the call, so the robbery is reported once and an `enemyCatchNext` made from
        // inside the call keeps its effect.
        nowState = EarthCatchEnd;
        GameConfig::gameLogic->enemyCatchComplete(nowEnemy->id);
        break;
    case EarthCatchNext:
        enemyCatchCash.empty() ? endCatch() : takeNextEnemy();
        break;
    default:
        break;
    }
}

void PlayerUnit::endCatch() {
    nowState = enemyCatchOldState;
    nowEnemy = nullptr;
    setMotion(MotionName::Normal);
    // The barrier's own sound has only just begun.
    if (!barrierHeld) {
        GameConfig::soundManager->seStop();
    }
    // The time of the whole chain is taken out of the walk. The buttons are left alone here, since
    // the walk still goes on.
    if (isWalk(nowState) || nowState == EarthMoveComplete) {
        delayMove(since(catchStartTime));
        GameConfig::soundManager->seRequest(SeKind::Move);
        return;
    }
    // The action buttons stay away while something that began meanwhile is still under way.
    const bool busy = isSearching() || !moveRoute.empty() || GameConfig::gameLogic->nowState == EarthSelectRoute;
    PageManager::earth->reOpenButtons(!busy);
}

void PlayerUnit::delayMove(double milliseconds) {
    blockMoveStartTime += milliseconds;
    // 0 means that the first step is still to come. Adding to it would make `walk` take the sum
    // for a real start.
    if (moveStartTime != 0) {
        moveStartTime += milliseconds;
    }
}

void PlayerUnit::pause(bool value) {
    if (value && enterPause()) {
        pauseStartTime = Loop::uptime();
        GameConfig::soundManager->seStop();
        // The ends of these clips carry the catch on, so stopping them also holds the state
        // machine in its phase.
        exclamationMc->stop();
        raidMc->stop();
    } else if (!value && leavePause()) {
        resume();
    }
}

void PlayerUnit::resume() {
    const double pausedFor = since(pauseStartTime);
    // Moved whatever the state is: a phase that begins later stamps its own start, so shifting an
    // old value does no harm.
    motionStartTime += pausedFor;
    searchStartTime += pausedFor;
    // A walk interrupted by a catch is not moved here. `catchStartTime` stays as it was, so
    // `endCatch` counts the pause in: a catch from 1000 to 7000 ms, paused from 2000 to 5000,
    // delays the walk once by 6000.
    if (isWalk(nowState)) {
        delayMove(pausedFor);
        GameConfig::soundManager->seRequest(SeKind::Move);
    } else if (nowState == EarthSearchNext) {
        GameConfig::soundManager->seRequest(SeKind::Explore);
    } else if (nowState == EarthCatchMotion) {
        exclamationMc->play();
    } else if (nowState == EarthCatchFight) {
        raidMc->play();
        GameConfig::soundManager->seRequest(SeKind::ClashEffect);
    }
}

} // namespace game
