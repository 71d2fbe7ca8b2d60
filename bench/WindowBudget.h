#pragma once

#include "Budget.h"

namespace bench {

/// The real program in a real window, in a process of its own: launch time, processor use asleep on the start
/// screen, minimised at home and asleep at home, and peak memory beside that of a bare window in another process.
void measureWindow(Report& report);

/// The launched game alone, in this process rather than a child, for a heap profiler, which follows no child.
void measureLaunchedGame(Report& report);

} // namespace bench
