#pragma once

#include "Budget.h"

namespace bench {

/// The real program in a real window, each in a process of its own: launch time, processor use while minimised and
/// asleep, and peak memory beside that of a bare window.
void measureWindow(Report& report);

} // namespace bench
