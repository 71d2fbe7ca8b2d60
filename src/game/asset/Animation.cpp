/*
 * Converts an archive on its first load and keeps the resulting clip for later loads.
 */
#include "game/asset/Animation.h"

#include "game/asset/ZipConverter.h"
#include "platform/clip/Clip.h"

namespace game {

void Animation::loadAnimation(const Callback<>& onLoaded) {
    callBack = onLoaded;
    if (mc) {
        callBack();
        return;
    }
    // A converter without a result is still at work, so another load only replaces the callback.
    // After a dispose the result exists, and a new converter is made.
    const bool converting = converter && !converter->converter;
    if (!converting) {
        converter = make<ZipConverter>();
        converter->addEventListener(Event::COMPLETE, bind(this, &Animation::onConverted));
        converter->convert(data);
    }
}

void Animation::onConverted() {
    converter->removeEventListener(Event::COMPLETE, bind(this, &Animation::onConverted));
    mc = clone();
    mc->set_loop(false);
    callBack();
}

Ref<Clip> Animation::clone() const {
    return make<Clip>(converter->converter);
}

void Animation::dispose() {
    disposeHeld(mc);
}

} // namespace game
