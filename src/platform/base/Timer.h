#pragma once

#include "platform/base/Loop.h"

namespace platform {

/// Calls back at an interval, at most once a frame, also while the renderer is stopped.
/// A running timer keeps itself alive, and ends with the owner of its callback.
class Timer final : public Object, public Animated {
public:
    /// A `repeatCount` of 0 repeats until the timer is stopped.
    Timer(double intervalMs, const Callback<>& onTick, int repeatCount = 0);

    /// Does nothing while the timer runs.
    void start();
    void stop();
    bool get_running() const { return running; }

private:
    bool advance(double seconds) override;

    double interval;
    Callback<> tick;
    int repeats;
    int ticks = 0;
    double due = 0;
    bool running = false;
};

} // namespace platform
