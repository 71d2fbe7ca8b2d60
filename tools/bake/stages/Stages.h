#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Turns content/stages/ into the resources of map/.
void bakeStages(Bakery& bakery);

} // namespace bake
