/*
 * Handles what surrounds the player's figure: name, balloons, fight clips, barrier and ship. The
 * fight clips are hidden until shown, and the ends of the exclamation and raid clips set the
 * states that the update loop then acts on. The ship goes through its own phases, from descent to
 * landing to its berth, driven by the end of each sequence. The clips must be handed over before
 * the methods that play them are called.
 */
#include "game/view/character/PlayerUnit.h"

#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/datas/UserData.h"
#include "game/view/character/CharacterBalloon.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "platform/clip/Clip.h"

namespace game {

namespace {

/// Where the ship stands, from the node that it has landed at.
constexpr Point BERTH{86, 52};
/// The barrier and the ship are drawn in boxes of 256 points.
constexpr Point BOX_CORNER{-128, -138};

} // namespace

void PlayerUnit::setData() {
    if (const std::string& name = GameConfig::userData->status->pname; namePlate->get_text() != name) {
        namePlate->set_text(name);
        centreNamePlate();
    }
}

// `moveMaxTime` must be set before this is called, as `startMove` does, or the balloon would
// measure against the last walk.
void PlayerUnit::setMoveTime(double seconds) {
    balloonA->setProgress(seconds, moveMaxTime);
}

void PlayerUnit::setSearchTime(double seconds) {
    balloonB->setProgress(seconds, searchMaxTime);
}

void PlayerUnit::show(Clip& clip, std::string_view sequenceName) {
    clip.set_visible(true);
    clip.setSequence(sequenceName);
}

void PlayerUnit::hide(Clip& clip) {
    clip.set_visible(false);
    clip.stop();
}

// Looping is off so that the sequence comes to an end and `onEnd` runs; for the exclamation and
// the raid, that end is what moves the catch on.
void PlayerUnit::addFightClip(const Ref<Clip>& clip, double x, double y, const Listener& onEnd) {
    PartsManager::place(fightSprite, clip, x, y);
    hide(*clip);
    clip->set_loop(false);
    clip->addEventListener(Clip::SEQUENCE_END, onEnd);
}

// The cast takes each child for a `Clip`, so nothing else may be added to `fightSprite`.
void PlayerUnit::hideFightClips() {
    for (const auto& clip : fightSprite->get_children()) {
        hide(*clip.as<Clip>());
    }
}

void PlayerUnit::set_raidMc(const Ref<Clip>& clip) {
    raidMc = clip;
    addFightClip(clip, -256, -300, bind(this, &PlayerUnit::onRaidEnd));
}

// Only the player's state changes here; the next `updateCatch` hides the clip and brings the enemy
// into step.
void PlayerUnit::onRaidEnd() {
    setState(StateType::EarthCatchFightEnd);
}

void PlayerUnit::set_exclamationMc(const Ref<Clip>& clip) {
    exclamationMc = clip;
    addFightClip(clip, -40, -256, bind(this, &PlayerUnit::onExclamationEnd));
}

void PlayerUnit::onExclamationEnd() {
    hide(*exclamationMc);
    setState(StateType::EarthCatchMotionEnd);
}

void PlayerUnit::set_searchMc(const std::vector<Ref<Clip>>& clips) {
    searchMc = clips;
    for (Clip* clip : searchMc) {
        // These clips merely hide themselves when they end, as no state waits for them.
        addFightClip(clip, -200, -256, bind(clip, [clip] { hide(*clip); }));
    }
}

void PlayerUnit::setExclamation(int index) {
    if (index >= 0) {
        // `at` throws `std::out_of_range` for an index beyond the clips handed over.
        show(*searchMc.at(index), "start");
    }
}

void PlayerUnit::set_barrierMc(const Ref<Clip>& clip) {
    barrierMc = clip;
    clip->set_loop(true);
    PartsManager::place(barrierSp, clip, BOX_CORNER.x, BOX_CORNER.y);
    // Whether the barrier is on is kept in the sprite's visibility, so a clip that arrives later
    // is started or stopped to match it.
    get_barrier() ? barrierOn() : barrierOff();
}

void PlayerUnit::barrierOn() {
    barrierSp->set_visible(true);
    barrierMc->play();
}

void PlayerUnit::barrierOff() {
    barrierSp->set_visible(false);
    barrierMc->stop();
}

void PlayerUnit::set_departureMc(const Ref<Clip>& clip) {
    departureMc = clip;
    clip->set_loop(false);
    clip->addEventListener(Clip::SEQUENCE_END, bind(this, &PlayerUnit::onShipSequenceEnd));
    PartsManager::place(departureSp, clip, BOX_CORNER.x, BOX_CORNER.y);
    departureSp->moveTo(BERTH.x, BERTH.y);
}

// Idling brings the ship back under the figure, hidden, from the field's layer where `park` left
// it. Ending it shows the figure again and leaves the ship alone.
void PlayerUnit::set_isIdling(bool value) {
    isIdling = value;
    mc->set_visible(!value);
    if (value) {
        addChild(departureSp);
        departureSp->set_visible(false);
    }
}

void PlayerUnit::openingAnimation() {
    GameConfig::fieldMap->characterSort();
    PartsManager::place(this, departureSp, BERTH.x, BERTH.y);
    departureSp->set_visible(true);
    departureSp->set_alpha(1);
    // Set before the sequence starts, because `onShipSequenceEnd` chooses its next step by the
    // phase.
    shipPhase = ShipPhase::DESCENDING;
    departureMc->setSequence("start");
}

// The end of a sequence played while `PARKED` matches neither branch, so the one that `park` sets
// has no further effect.
void PlayerUnit::onShipSequenceEnd() {
    if (shipPhase == ShipPhase::DESCENDING) {
        shipPhase = ShipPhase::LANDING;
        GameConfig::soundManager->seRequest(SeKind::ShipLanding);
        departureMc->setSequence("landing");
    } else if (shipPhase == ShipPhase::LANDING) {
        park({get_x(), get_y()});
        set_isIdling(false);
        GameConfig::fieldMap->startEffect();
    }
}

void PlayerUnit::setLocket(const Node& node) {
    park(node.get_position());
}

// The ship moves to a layer of the field, so its place is counted from the field and not from the
// figure: a node at (100, 200) puts it at (186, 252). It then stays there when the player walks
// away.
void PlayerUnit::park(Point nodePosition) {
    shipPhase = ShipPhase::PARKED;
    departureMc->setSequence("end");
    const Point berth = nodePosition + BERTH;
    PartsManager::place(GameConfig::fieldMap->locketLayer, departureSp, berth.x, berth.y);
    departureSp->set_alpha(0.8);
    // Only a change of sequence starts the standing motion from its first frame.
    setMotion(MotionName::Search);
    setMotion(MotionName::Normal);
}

} // namespace game
