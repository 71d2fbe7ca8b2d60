/*
 * Runs tweens on a quad by letting time pass in the fixture and checks where the quad stands and
 * which events came, in which order. Positions are chosen so that a wrong start value or a tween
 * that goes on too long gives another number.
 */
#include "platform/tween/Tween.h"
#include "platform/StageFixture.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Tweens : public StageFixture {
protected:
    Ref<Tween> moveTo(double x, double seconds) { return Tween::to(target, {{Property::X, x}}, seconds); }

    Ref<Quad> target = make<Quad>(10, 10);
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Counts through the curves by number, so BOUNCE_OUT has to stay the last of them and the
    // numbers have to follow on from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(Ease::BOUNCE_OUT); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9) << i;
        EXPECT_NEAR(eased(ease, 1), 1, 1e-9) << i;
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step + 1) / 1000.0), 0.05) << i;
        }
    }
}

TEST_F(Tweens, AChainReadsEachStartValueWhenItsTurnComes) {
    const auto first = moveTo(100, 0.5);
    const auto chain = Tween::parallel({first, Tween::delay(moveTo(0, 1), 1)});
    note(first, Event::COMPLETE, "first");
    note(chain, Event::COMPLETE, "chain");
    chain->play();
    run(1.5);
    // The delayed tween has run for 0.5 of its 1 second, from 100 to 0. Had it read its start
    // value when it was made, at x = 0, the quad would stand at 0.
    EXPECT_NEAR(target->get_x(), 50, 1e-6);
    run(0.5);
    EXPECT_EQ(target->get_x(), 0);
    EXPECT_THAT(log, ElementsAre("first", "chain"));
}

TEST_F(Tweens, OneOfNoLengthCompletesAtTheNextFrameAndMayPlayAgainFromThere) {
    const auto instant = moveTo(5, 0);
    instant->onComplete(unowned([&] {
        log.emplace_back("done");
        // Plays again after the first completion only; without this condition each completion
        // would start the next.
        if (log.size() == 1) {
            instant->play();
        }
    }));
    instant->play();
    EXPECT_TRUE(log.empty());
    run(1);
    EXPECT_THAT(log, ElementsAre("done", "done"));
}

TEST_F(Tweens, TheLaterOfTwoWinsEvenWhenItIsShorter) {
    moveTo(100, 1)->play();
    run(0.1);
    moveTo(-5, 0.1)->play();
    run(1);
    // The second tween ends after 0.2 seconds in all, the first would have gone on to 1. The quad
    // stays at -5 only if the older one lets go of x.
    EXPECT_EQ(target->get_x(), -5);
}

TEST_F(Tweens, ARepeatRestartsFromItsFirstValuesAndEndsWithItsTarget) {
    const auto endless = Tween::repeat(moveTo(60, 1))->play();
    run(2.5);
    // Halfway through the third round, counted from 0 again; a round that started from the reached
    // 60 would stay at 60.
    EXPECT_NEAR(target->get_x(), 30, 1e-6);
    note(Tween::to(target, {{Property::Y, 1}}, 1)->play(), Event::COMPLETE, "never");
    // Disposing the target stops both tweens, and the one on y, only just begun, does not report
    // completion.
    target->dispose();
    run(2);
    EXPECT_FALSE(endless->get_isPlaying());
    EXPECT_TRUE(log.empty());
}

TEST_F(Tweens, OnlyTheDisplayClockStopsWithTheRenderer) {
    moveTo(60, 1)->play();
    Tween::to(target, {{Property::Y, 60}}, 1)->playOnDisplayClock();
    renderer->stop();
    run(1);
    // The tween on the ordinary clock has arrived at 60, and the one on the display clock has not
    // moved.
    EXPECT_EQ(Point(target->get_x(), target->get_y()), Point(60, 0));
}

} // namespace
} // namespace platform
