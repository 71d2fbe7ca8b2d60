/*
 * Drives one lent clip through its sleep, bonus and wake sequences and turns a finished tap into a
 * balloon click on the home page. Every change of sequence goes through play, which first drops
 * the listener that ends a wake. A clip must be set before a sequence is chosen, since setting it
 * starts plain sleep.
 */
#include "game/view/ui/myhome/AnimationButton.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "platform/clip/Clip.h"
#include "platform/display/Touch.h"

namespace game {

AnimationButton::AnimationButton(Sprite* parent, double x, double y) {
    PartsManager::place(parent, this, x, y);
    set_touchable(true);
    addEventListener(TouchEvent::TOUCH, bind(this, &AnimationButton::onTouch));
}

void AnimationButton::setAnimation(const Ref<Clip>& clip) {
    // A second clip is ignored until removeAnimation has let go of the first.
    if (mc || !clip) {
        return;
    }
    mc = clip;
    mc->set_loop(true);
    // The clip's drawn frame is what the finger has to hit.
    mc->set_touchable(true);
    PartsManager::place(this, mc, 0, 0);
    sleep();
}

void AnimationButton::removeAnimation() {
    if (mc) {
        mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &AnimationButton::onWakeEnd));
        removeChild(mc);
        mc = nullptr;
    }
}

void AnimationButton::sleep() {
    play(SLEEP);
}

void AnimationButton::sleepBonus() {
    // A wake still running would otherwise put the god back to plain sleep over the waiting bonus.
    play(SLEEP_BONUS);
}

void AnimationButton::wake() {
    play(WAKE);
    if (mc) {
        // Added after play, which removes this same listener; in the other order the looping clip
        // would not fall back to sleep.
        mc->addEventListener(Clip::SEQUENCE_END, bind(this, &AnimationButton::onWakeEnd));
    }
}

void AnimationButton::play(std::string_view sequence) {
    nowSequence = sequence;
    if (mc) {
        mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &AnimationButton::onWakeEnd));
        mc->setSequence(sequence);
    }
}

void AnimationButton::onWakeEnd() {
    sleep();
}

void AnimationButton::onTouch(TouchEvent& event) {
    // A press arms the flag and the release clears it, so one press gives at most one click.
    if (event.getTouch(this, TouchPhase::BEGAN) != nullptr) {
        nextFlag = true;
    } else if (event.getTouch(this, TouchPhase::ENDED) != nullptr && std::exchange(nextFlag, false)) {
        PageManager::myHome->onClickBalloon();
    }
}

} // namespace game
