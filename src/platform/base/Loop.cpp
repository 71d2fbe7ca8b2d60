#include "platform/base/Loop.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

namespace platform {

void FrameClock::add(Object* object, Animated* animated) {
    const auto present = std::ranges::find(members, animated, &Member::animated);
    if (present == members.end()) {
        members.push_back({object, animated});
    } else {
        present->renewed = true;
    }
}

void FrameClock::advance(double seconds) {
    const size_t count = members.size();
    for (size_t i = 0; i < count && i < members.size(); ++i) {
        bool goesOn = true;
        members[i].renewed = false;
        Loop::guard([&] { goesOn = members[i].animated->advance(seconds); });
        // A member may have been started again by its own completion handler.
        if (!goesOn && i < members.size() && !members[i].renewed) {
            members[i].animated = nullptr;
        }
    }
    std::erase_if(members, [](const Member& member) { return member.animated == nullptr; });
}

struct Loop::State {
    const TimeSource& time;
    std::mt19937_64 generator;
    /// By due time, then by order of posting.
    std::map<std::pair<double, std::uint64_t>, Callback<>> calls;
    std::uint64_t posted = 0;
    Ref<EventDispatcher> frames = make<EventDispatcher>();
    FrameClock clock;
    FrameClock displayClock;
    Callback<void(const std::string&)> errorHandler;
};

Loop::Loop(const TimeSource& timeSource, std::uint64_t seed)
    : state(std::make_unique<State>(State{timeSource, std::mt19937_64(seed)})) {
    if (active != nullptr) {
        throw std::logic_error("There is already a loop.");
    }
    active = state.get();
}

Loop::~Loop() {
    state->calls.clear();
    state->clock.clear();
    state->displayClock.clear();
    state->frames->removeEventListeners();
    Object::collect();
    active = nullptr;
    state.reset();
    Object::collect();
}

Loop::State& Loop::current() {
    if (active == nullptr) {
        throw std::logic_error("There is no loop.");
    }
    return *active;
}

double Loop::now() {
    return std::floor(current().time.now());
}

double Loop::uptime() {
    return std::floor(current().time.uptime());
}

double Loop::random() {
    return static_cast<double>(current().generator() >> 11) * 0x1p-53;
}

void Loop::post(const Callback<>& callback, double delayMs) {
    State& loop = current();
    loop.calls.emplace(std::pair(loop.time.uptime() + std::max(0.0, delayMs), loop.posted++), callback);
}

EventDispatcher& Loop::frames() {
    return *current().frames;
}

FrameClock& Loop::clock() {
    return current().clock;
}

FrameClock& Loop::displayClock() {
    return current().displayClock;
}

void Loop::set_errorHandler(const Callback<void(const std::string&)>& handler) {
    current().errorHandler = handler;
}

void Loop::reportCurrentException() {
    if (!current().errorHandler) {
        throw;
    }
    std::string text = "Unknown error";
    try {
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
    }
    current().errorHandler(text);
}

void Loop::turn(double seconds) {
    runDueCalls();
    state->clock.advance(seconds);
    guard([&] { state->frames->dispatchEvent(Event::ENTER_FRAME); });
}

void Loop::runDueCalls() {
    // The slack absorbs rounding, so that a call due exactly at this frame is not put off to the next.
    const double time = state->time.uptime() + 1e-6;
    const std::uint64_t postedBefore = state->posted;
    auto& calls = state->calls;
    while (!calls.empty() && calls.begin()->first.first <= time && calls.begin()->first.second < postedBefore) {
        const Callback<> callback = calls.extract(calls.begin()).mapped();
        guard(callback);
    }
}

} // namespace platform
