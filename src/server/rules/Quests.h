#pragma once

#include "server/Master.h"

namespace server::quests {

/// The quests that the bar lists now, cleared ones included, from the top.
std::vector<const Master::Quest*> events(const Master& master, const Player& player);
std::vector<const Master::Quest*> dailies(const Master& master, const Player& player, Time now);

/// Daily quests come back with the day, and event quests with the week.
bool isCleared(const Master::Quest& quest, const Player& player, Time now);
bool canDeliver(const Master::Quest& quest, const Player& player, Time now);
int secondsLeft(const Master::Quest& quest, Time now);

} // namespace server::quests
