#pragma once

#include "server/Master.h"

/// A wheel is 360 outcomes, one for each degree clockwise from the top.
namespace server::roulette {

using Wheel = std::vector<int>;

/// The wheel that the player would spin for a recipe, as cards have left it.
const Wheel& wheelFor(const Master& master, const Player& player, const Master::Recipe& recipe);
bool canUse(const Wheel& wheel, const Master::Card& card);
/// Reshapes the half that has most for the card to change, and names it: 1 top, 2 bottom, 3 left, 4 right.
int useCard(Wheel& wheel, const Master::Card& card);
/// The degree at which the cursor stops. Every outcome is as likely as its share of the wheel.
int spin(const Wheel& wheel, Random& random);

} // namespace server::roulette
