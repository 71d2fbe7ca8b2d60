#pragma once

#include "Budget.h"

namespace bench {

/// A frame of the Earth field with ten enemies walking, and the slowest route search of any stage.
void measureField(Report& report);

} // namespace bench
