#pragma once

#include "server/Master.h"

/// Stamina comes back by the minute. The client counts along by itself, so the minutes keep their beat even while
/// the stamina is full.
namespace server::stamina {

constexpr int SECONDS_PER_POINT = 60;

/// Brings the stamina up to date.
void regain(const Master& master, Player& player, Time now);
/// Refuses the call when there is too little.
void spend(const Master& master, Player& player, int points, Time now);
int secondsToNextPoint(const Player& player, Time now);

} // namespace server::stamina
