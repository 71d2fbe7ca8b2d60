#pragma once

#include "Budget.h"

namespace bench {

/// Thousands of moving sprites through the display tree, against a prebuilt draw and against SDL's renderer.
void measureSprites(Report& report);

} // namespace bench
