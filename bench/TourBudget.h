#pragma once

#include "Budget.h"

namespace bench {

/// Trips to Earth and back: the draw calls of the screens on the way, the allocations of a frame at rest at home, and
/// how much the heap grows from the second trip to the last.
void measureTour(Report& report);

} // namespace bench
