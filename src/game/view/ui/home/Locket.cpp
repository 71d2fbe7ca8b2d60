/*
 * Drives the rocket's clip as a chain of sequences, where a sequence may name the method to run at
 * its end. playSequence stores that method in afterSequence and onSequenceEnd runs it, so fire
 * goes through "entry" to changeDepths and "back", and stop through "reverseIgnition" to
 * returnComplete.
 */
#include "game/view/ui/home/Locket.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/component/PartsManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/Zevudize.h"
#include "platform/clip/Clip.h"

namespace game {

Locket::Locket(Sprite* parentObj, double x, double y) {
    PartsManager::place(parentObj, this, x, y);
    GameConfig::animationManager->loadAnimation(AnimationName::LAUNCH, bind(this, &Locket::onAnimationComplete));
}

void Locket::onAnimationComplete() {
    mc = GameConfig::animationManager->getAnimation(AnimationName::LAUNCH)->mc;
    PartsManager::place(this, mc, -120, -320);
    mc->addEventListener(Clip::SEQUENCE_END, bind(this, &Locket::onSequenceEnd));
    playSequence("Ignition", false, nullptr);
    // The clip is already set here, so canObey lets the waiting order through.
    if (const Order order = std::exchange(waitingOrder, nullptr)) {
        (this->*order)();
    }
}

bool Locket::canObey(Order order) {
    if (!mc) {
        // One order is kept: a later one replaces it.
        waitingOrder = order;
    }
    return mc != nullptr;
}

void Locket::playSequence(std::string_view sequence, bool loop, Order next) {
    afterSequence = next;
    mc->set_loop(loop);
    mc->setSequence(sequence);
}

void Locket::onSequenceEnd() {
    // Cleared before the call, because the next step may set a follow-up of its own.
    if (const Order next = std::exchange(afterSequence, nullptr)) {
        (this->*next)();
    }
}

void Locket::start() {
    if (canObey(&Locket::start)) {
        // Leaves the sequence as it is; right after loading that is "Ignition".
        afterSequence = &Locket::idling;
        mc->play();
    }
}

void Locket::idling() {
    playSequence("Ship_anm", true, nullptr);
}

void Locket::fire() {
    if (canObey(&Locket::fire)) {
        playSequence("entry", false, &Locket::changeDepths);
    }
}

void Locket::changeDepths() {
    PageManager::zevudize->changeDepth();
    playSequence("back", false, nullptr);
}

void Locket::stop() {
    if (canObey(&Locket::stop)) {
        playSequence("reverseIgnition", false, &Locket::returnComplete);
    }
}

void Locket::returnComplete() {
    PageManager::zevudize->returnComplete();
}

} // namespace game
