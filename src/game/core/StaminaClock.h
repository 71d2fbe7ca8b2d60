#pragma once

namespace game {

/// The whole seconds, from 1 to 60, that the header shows until the next stamina point. It adds a point whenever
/// the count turns to 60. Both arguments are milliseconds from the moment at which the stamina was last learnt.
int staminaCountdown(double elapsed, double nextRecovery);

} // namespace game
