#pragma once

#include "platform/base/EventDispatcher.h"

#include <cstdint>

namespace platform {

/// Where a loop gets its time from: the machine, or a test.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Milliseconds since the Unix epoch.
    virtual double now() const = 0;
    /// Milliseconds on a clock that never steps back and does not start near 0.
    virtual double uptime() const = 0;
};

/// Something that wants a turn at every frame of a clock, for as long as it says so.
class Animated {
public:
    /// Returns false to be dropped from the clock.
    virtual bool advance(double seconds) = 0;

protected:
    virtual ~Animated() = default;
};

/// A frame clock. It holds what it animates, in the order of adding; what is added during a frame starts at the next.
class FrameClock {
public:
    /// Adding an object that is already there does nothing.
    template <class T>
    void add(T* object) {
        add(object, object);
    }
    void advance(double seconds);
    void clear() { members.clear(); }

private:
    struct Member {
        Ref<Object> hold;
        Animated* animated;
        bool renewed = false;
    };

    void add(Object* object, Animated* animated);

    std::vector<Member> members;
};

/// The one thread's event loop: time, deferred calls, frames and the net under every event. A host owns and drives
/// it; everyone else uses the static functions.
class Loop {
public:
    Loop(const TimeSource& timeSource, std::uint64_t seed);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    /// The wall clock, in milliseconds since the Unix epoch.
    static double now();
    /// A steady clock in whole milliseconds, which starts far above 0.
    static double uptime();
    /// A number from 0 up to, not including, 1.
    static double random();

    /// Calls back on a later turn, never inside this call, and after at least `delayMs`.
    static void post(const Callback<>& callback, double delayMs = 0);

    /// Sends `Event::ENTER_FRAME` at every frame, also while the renderer is stopped.
    static EventDispatcher& frames();
    /// Advances at every frame, also while the renderer is stopped.
    static FrameClock& clock();
    /// Advances only while the renderer runs.
    static FrameClock& displayClock();

    /// Receives the text of every exception that leaves an event. Without a handler the exception goes on.
    static void set_errorHandler(const Callback<void(const std::string&)>& handler);

    /// Runs one event inside the net.
    template <class Work>
    static void guard(Work&& work) {
        try {
            work();
        } catch (...) {
            reportCurrentException();
        }
    }

    /// Runs the deferred calls that are due, then one frame of the clock that never stops.
    void turn(double seconds);

private:
    struct State;

    static State& current();
    static void reportCurrentException();
    void runDueCalls();

    static inline State* active = nullptr;
    std::unique_ptr<State> state;
};

} // namespace platform
