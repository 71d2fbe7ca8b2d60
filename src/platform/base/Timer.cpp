#include "platform/base/Timer.h"

#include <algorithm>

namespace platform {

Timer::Timer(double intervalMs, const Callback<>& onTick, int repeatCount)
    : interval(intervalMs), tick(onTick), repeats(repeatCount) {}

void Timer::start() {
    if (running) {
        return;
    }
    running = true;
    ticks = 0;
    due = Loop::uptime() + interval;
    Loop::clock().add(this);
}

void Timer::stop() {
    running = false;
}

bool Timer::advance(double /*seconds*/) {
    running = running && tick;
    // The clock counts whole milliseconds; without the slack a timer of one frame would skip some.
    const double time = Loop::uptime();
    if (running && time + 1 >= due) {
        due = std::max(due + interval, time);
        running = repeats == 0 || ++ticks < repeats;
        tick();
    }
    return running;
}

} // namespace platform
