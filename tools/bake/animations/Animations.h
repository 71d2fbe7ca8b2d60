#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes content/animations/<Name>.xml into animation/<Name>.json, for every animation that the game plays.
void bakeAnimations(Bakery& bakery);

} // namespace bake
