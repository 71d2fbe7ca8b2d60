/*
 * Holds the state common to all channels and checks on the loop's clock for the end.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>

namespace platform {

SoundChannel::SoundChannel(double highestGain) : maxGain(highestGain) {
    Loop::clock().add(this);
}

void SoundChannel::stop() {
    if (playing) {
        // Read before `releaseDevice`, while the device still knows the position.
        lastPosition = devicePosition();
        playing = false;
        releaseDevice();
    }
}

void SoundChannel::set_gain(double value) {
    // A gain that is not a number fails the comparison and becomes 0.
    gain = value > 0 ? std::min(value, maxGain) : 0;
    if (playing) {
        applyGain();
    }
}

bool SoundChannel::advance(double /*seconds*/) {
    if (playing && deviceHasEnded()) {
        stop();
        dispatchEvent(SOUND_COMPLETE);
    }
    return playing;
}

} // namespace platform
