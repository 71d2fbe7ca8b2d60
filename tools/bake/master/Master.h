#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Checks content/master and writes it as master/master.json, with every name turned into its id.
void bakeMaster(Bakery& bakery);

} // namespace bake
