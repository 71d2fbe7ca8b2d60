/*
 * Moves a figure between two nodes and picks the clip frame to show. A hop is interpolated between
 * cached node positions by moveNextNode, while setMotion chooses a sequence that update then steps
 * by elapsed time. The two run on different clocks: hops on Loop::uptime, frames on Loop::now. A
 * clip must be given through set_mc before any motion is set, and nodeMap before any node id.
 */
#include "game/view/character/CharacterUnit.h"

#include "game/common/Enumeration.h"
#include "game/component/PartsManager.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "platform/base/Text.h"
#include "platform/clip/Clip.h"

#include <algorithm>

namespace game {

namespace {

constexpr double FRAME_MS = 1000.0 / 24;
constexpr int SEARCH_LEAD_IN = 10;
/// The clip's middle, and its feet less half a cell, so that the figure stands on the centre of its cell.
constexpr double CLIP_MIDDLE = 128;
constexpr double ENEMY_FEET = 178;
constexpr double PERSON_FEET = 156;

} // namespace

// Each container takes an earlier one as its parent, so the members must stay declared in this
// order. The name sprite gets no parent here; whoever owns the unit has to add it to the display.
CharacterUnit::CharacterUnit(int slot, CharacterType kind, const Slots& sequences)
    : id(slot), nameSp(make<Sprite>()), mcContainer(PartsManager::addSprite(this, 0, 0)),
      scaleContainer(PartsManager::addSprite(mcContainer, 0, 0)), nameContainer(PartsManager::addSprite(nameSp, 0, 0)),
      nameScaleContainer(PartsManager::addSprite(nameContainer, 0, 0)), type(kind), slots(sequences) {}

void CharacterUnit::addNamePlate() {
    namePlateSp = PartsManager::addSprite(nameScaleContainer, 0, -100);
    namePlate = PartsManager::addTextBox(namePlateSp, 0, 0, 100, 100, 30, 0xFFFFFF);
}

void CharacterUnit::centreNamePlate() {
    namePlateSp->set_x(-namePlateSp->get_width() / 2);
}

void CharacterUnit::init() {
    startTime = Loop::now();
    // Brings back the state from before the pause but does not reset it.
    leavePause();
}

void CharacterUnit::set_mc(const Ref<Clip>& clip) {
    mc = clip;
    PartsManager::place(scaleContainer, mc, -CLIP_MIDDLE, type == CharacterType::Enemy ? -ENEMY_FEET : -PERSON_FEET);
}

// The setters store the result, so a nodeMap assigned later does not correct positions already
// looked up.
Point CharacterUnit::positionOf(int nodeId) const {
    const Ref<Node> node = nodeMap ? nodeMap->nodeById(nodeId) : nullptr;
    return node ? node->get_position() : Point();
}

void CharacterUnit::set_nowNodeId(int nodeId) {
    nowNodeId = nodeId;
    nowPosition = positionOf(nodeId);
}

void CharacterUnit::set_nextNodeId(int nodeId) {
    nextNodeId = nodeId;
    nextPosition = positionOf(nodeId);
}

void CharacterUnit::standOn(int nodeId) {
    set_nowNodeId(nodeId);
    set_nextNodeId(nodeId);
    setPosition(nowPosition);
}

void CharacterUnit::setPosition(Point point) {
    moveTo(point.x, point.y);
    nameSp->moveTo(point.x, point.y);
}

Point CharacterUnit::get_figurePosition() const {
    return {get_x() + mcContainer->get_x(), get_y() + mcContainer->get_y()};
}

void CharacterUnit::setState(StateType state) {
    (isPause ? oldState : nowState) = state;
}

bool CharacterUnit::enterPause() {
    // A second pause would save EarthPause as the old state and lose the real one.
    if (isPause) {
        return false;
    }
    oldState = std::exchange(nowState, StateType::EarthPause);
    isPause = true;
    return true;
}

bool CharacterUnit::leavePause() {
    if (!isPause) {
        return false;
    }
    nowState = oldState;
    isPause = false;
    return true;
}

// An empty slot means that this kind of figure lacks the motion, and setMotion then keeps the
// present sequence. Get and Search have front art alone, whatever the direction.
CharacterUnit::Slot CharacterUnit::slotFor(MotionName motion) const {
    const bool front = direction == FRONT;
    const bool player = type == CharacterType::Player;
    switch (motion) {
    case MotionName::Get:
        return slots.frontGet;
    case MotionName::Lost:
        return player ? (front ? slots.frontLost : slots.rearLost) : Slot();
    case MotionName::Search:
        return player ? slots.frontSearch : Slot();
    case MotionName::Normal:
        return front ? slots.frontNormal : slots.rearNormal;
    case MotionName::Raid:
        return front ? slots.frontRaid : slots.rearRaid;
    case MotionName::Surprise:
        return front ? slots.frontSurprise : slots.rearSurprise;
    }
    return {};
}

void CharacterUnit::setMotion(MotionName motion) {
    const bool player = type == CharacterType::Player;
    loop = motion != MotionName::Raid && !(player && (motion == MotionName::Lost || motion == MotionName::Surprise));
    loopStart = player && motion == MotionName::Search ? SEARCH_LEAD_IN : 0;
    // Front and rear are separate sequences, so turning round starts the new one from its first
    // frame.
    if (const Slot chosen = slotFor(motion); chosen && chosen != nowSequenceName) {
        sequence = mc->setSequence(tagOf(*chosen), false);
        nowSequenceName = chosen;
        startTime = Loop::now();
    }
}

void CharacterUnit::update(int /*hopLength*/) {
    if (!nowSequenceName) {
        return;
    }
    // The wall clock can be set back, and the lower bound keeps the frame from falling before the
    // sequence.
    const int motionCounter = std::max(0, toInt((Loop::now() - startTime) / FRAME_MS));
    const int span = sequence.endFrame - sequence.startFrame;
    // For frames 40 to 60 the span is 20. After 25 steps a motion that does not loop rests on 60,
    // while one that loops from the start shows 40 + 25 % 20 = 45.
    int frame = std::min(motionCounter, span);
    // A sequence too short to have a looping part holds its last frame.
    if (loop && motionCounter >= span && span > loopStart) {
        frame = loopStart + motionCounter % (span - loopStart);
    }
    mc->gotoAndStop(sequence.startFrame + frame);
}

double CharacterUnit::hopFraction(int hopLength) const {
    // A hop begun at 1000 with a length of 300 is half done at 1150. A length of 0 counts as
    // finished, which also avoids the division.
    return hopLength > 0 ? (Loop::uptime() - blockMoveStartTime) / hopLength : 1;
}

void CharacterUnit::moveNextNode(double fraction) {
    if (fraction >= 1) {
        // Lands exactly on the node however far the fraction overshoots. Both node ids are then
        // equal until the caller sets a new target, and the facing is kept.
        setPosition(nextPosition);
        set_nowNodeId(nextNodeId);
        return;
    }
    // Must precede setMotion, which reads the direction to choose the sequence. A hop at equal
    // height shows the rear.
    direction = nextPosition.y > nowPosition.y ? FRONT : REAR;
    setMotion(MotionName::Normal);
    // The art faces left.
    const bool mirrored = nextPosition.x > nowPosition.x;
    mc->set_scaleX(mirrored ? -1 : 1);
    // Flipping turns the clip about its left edge, so the offset changes sign to keep column 128
    // over the cell's centre.
    mc->set_x(mirrored ? CLIP_MIDDLE : -CLIP_MIDDLE);
    setPosition(nowPosition + (nextPosition - nowPosition) * fraction);
}

} // namespace game
