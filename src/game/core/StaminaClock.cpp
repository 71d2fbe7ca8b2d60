#include "game/core/StaminaClock.h"

#include "platform/base/Text.h"

#include <cmath>

namespace game {

int staminaCountdown(double elapsed, double nextRecovery) {
    const int count = nextRecovery > elapsed ? platform::toInt((nextRecovery - elapsed) / 1000)
                                             : 60 - platform::toInt((elapsed - nextRecovery) / 1000) % 60;
    if (count % 60 != 0) {
        return count;
    }
    // A minute that begins at the anchor has only just begun: the server has counted the one before it.
    const bool atAnchor = elapsed < 1000 && std::fmod(nextRecovery, 60000) == 0;
    return atAnchor ? 59 : 60;
}

} // namespace game
