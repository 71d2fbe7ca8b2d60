/*
 * Checks when objects die, when listeners and posted calls run, and how timers count, all on a
 * Loop driven by hand. The fixture is the loop's clock: each frame adds 10 ms, turns the loop and
 * then collects released objects. Most tests write what happens into one shared log and compare
 * its order, with Recorder noting its own destruction there.
 */
#include "platform/base/EventDispatcher.h"
#include "platform/base/Timer.h"
#include "support/ThreadsafeDeathTests.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace platform {
namespace {

using testing::ElementsAre;

struct Recorder : EventDispatcher {
    explicit Recorder(std::vector<std::string>& shared) : log(shared) {}
    ~Recorder() override { log.emplace_back("destroyed"); }
    void first() { log.emplace_back("first"); }
    void second(Event& event) { log.emplace_back("second " + std::string(event.type)); }
    // Removal works with a freshly made bind, because two binds of the same object and method
    // count as the same listener.
    void again(Event& event) {
        log.emplace_back("again");
        event.currentTarget->removeEventListener("go", bind(this, &Recorder::again));
        event.currentTarget->addEventListener("go", bind(this, &Recorder::again));
    }

    std::vector<std::string>& log;
};

// Held in static storage, as the game's registries hold their objects. The exit handlers destroy it after every static
// that came into use later.
Ref<EventDispatcher> keptForTheProgram;

class Lifetime : public testing::Test, protected TimeSource {
protected:
    double now() const override { return time; }
    double uptime() const override { return time; }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            time += 10;
            loop.turn(0.01);
            Object::collect();
        }
    }

    double time = 100000;
    std::vector<std::string> log;
    // Declared last, so it is destroyed first, while the clock and the log it may still reach
    // exist.
    Loop loop{*this, 1};
};

TEST_F(Lifetime, AnObjectDiesBetweenTurnsUnlessItIsHeldAgain) {
    auto held = make<Recorder>(log);
    const Weak<Recorder> weak = held;
    held = nullptr;
    // Dropping the last handle only marks the object for the next collection, so a weak handle can
    // still bring it back until the turn ends.
    held = weak.lock();
    run(1);
    EXPECT_TRUE(weak);

    held = nullptr;
    EXPECT_TRUE(weak);
    run(1);
    EXPECT_THAT(log, ElementsAre("destroyed"));
    EXPECT_THROW(weak->first(), std::logic_error);
    EXPECT_THROW(held->first(), std::logic_error);
}

TEST_F(Lifetime, ListenersHaveAnIdentityAndLapseWithTheirOwner) {
    const auto source = make<EventDispatcher>();
    auto owner = make<Recorder>(log);
    source->addEventListener("go", bind(owner, &Recorder::first));
    source->addEventListener("go", bind(owner, &Recorder::second));
    // Adding the same listener twice has no effect, so "first" appears once per dispatch. Removing
    // it from "stop", where it was never added, leaves "go" alone.
    source->addEventListener("go", bind(owner, &Recorder::first));
    source->removeEventListener("stop", bind(owner, &Recorder::first));
    source->dispatchEvent("go");
    source->removeEventListener("go", bind(owner, &Recorder::second));
    source->dispatchEvent("go");
    owner = nullptr;
    run(1);
    source->dispatchEvent("go");
    EXPECT_THAT(log, ElementsAre("first", "second go", "first", "destroyed"));
}

TEST_F(Lifetime, AListenerThatAddsItselfAgainWaitsForTheNextDispatch) {
    const auto owner = make<Recorder>(log);
    owner->addEventListener("go", bind(owner, &Recorder::again));
    owner->dispatchEvent("go");
    EXPECT_THAT(log, ElementsAre("again"));
}

TEST_F(Lifetime, PostedCallsComeLaterInOrderAndAThrowIsReported) {
    Loop::set_errorHandler(unowned([&](const std::string& text) { log.push_back(text); }));
    // With 10 ms frames a delay of 25 is due in the third turn. The nested call is posted during
    // the first turn and waits for the second, so it comes before "late".
    Loop::post(unowned([&] { log.emplace_back("late"); }), 25);
    Loop::post(unowned([&] {
        Loop::post(unowned([&] { log.emplace_back("nested"); }));
        throw std::runtime_error("slip");
    }));
    EXPECT_TRUE(log.empty());
    run(1);
    EXPECT_THAT(log, ElementsAre("slip"));
    run(2);
    EXPECT_THAT(log, ElementsAre("slip", "nested", "late"));
}

TEST_F(Lifetime, ATimerKeepsItsPaceAndItsCount) {
    int endless = 0;
    int limited = 0;
    // Ticks are due at 25, 50, 75 and 100 and fire in the frames at 30, 50, 80 and 100. Counting
    // each from the late frame before it would give 30, 60 and 90, one too few. Starting a running
    // timer again adds no ticks.
    const auto timer = make<Timer>(25, unowned([&] { ++endless; }));
    timer->start();
    // The handle is dropped at once, so a running timer has to stay alive without its maker.
    make<Timer>(20, unowned([&] { ++limited; }), 2)->start();
    run(5);
    timer->start();
    run(5);
    timer->stop();
    run(5);
    EXPECT_EQ(endless, 4);
    EXPECT_EQ(limited, 2);
}

TEST_F(Lifetime, AnExitFromInsideATurnEndsCleanlyWithHandlesInStaticStorage) {
    // Under the sanitizers a handle that touched freed memory, or a leak, would end the child otherwise.
    const support::ThreadsafeDeathTests freshChild;
    EXPECT_EXIT(
        {
            keptForTheProgram = make<Recorder>(log);
            Loop::post(unowned([] {
                make<EventDispatcher>(); // waits for the end of the turn, which never comes
                std::exit(3);
            }));
            run(1);
        },
        testing::ExitedWithCode(3), "^$");
}

} // namespace
} // namespace platform
