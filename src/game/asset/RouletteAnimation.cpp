/*
 * The clip's end event drives the sprite: the handler detaches the clip before announcing
 * completion, so listeners find the sprite already empty.
 */
#include "game/asset/RouletteAnimation.h"

#include "platform/clip/Clip.h"

namespace game {

RouletteAnimation::RouletteAnimation(const Ref<Clip>& clip) : mc(clip) {
    addChild(mc);
}

void RouletteAnimation::play() {
    mc->setSequence("start");
    mc->addEventListener(Clip::SEQUENCE_END, bind(this, &RouletteAnimation::onSequenceEnd));
}

void RouletteAnimation::onSequenceEnd() {
    mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &RouletteAnimation::onSequenceEnd));
    mc->stop();
    removeChild(mc);
    dispatchEvent(Event::COMPLETE);
}

void RouletteAnimation::dispose() {
    // After a finished run the clip is no longer a child, so it is disposed through the member.
    mc->dispose();
    Sprite::dispose();
}

} // namespace game
