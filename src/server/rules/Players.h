#pragma once

#include "server/Master.h"

namespace server::players {

Player makeAccount(const Master& master, int id, std::string guid, Time now);
/// A computer player keeps no state of its own: it is made anew from the master data at every start.
Player makeComputer(const Master& master, const Master::ComputerPlayer& source);

/// Where others see a player who is on a stage. Computer players move on every few minutes.
int nodeOf(const Master& master, const Player& player, Time now);
/// The star symbols that the player has made, in order.
std::vector<int> symbolsOf(const Player& player);

} // namespace server::players
