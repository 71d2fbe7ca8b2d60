#pragma once

#include "platform/base/Loop.h"

namespace platform {

class DisplayObject;

/// What a tween can change. `ROTATION` is in radians; `SCALE` sets both axes.
enum class Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA, WIDTH, HEIGHT, SCALE };

enum class Ease {
    LINEAR,
    QUAD_IN,
    QUAD_OUT,
    CUBIC_IN,
    CUBIC_OUT,
    CUBIC_IN_OUT,
    SINE_OUT,
    CIRC_IN,
    CIRC_OUT,
    BACK_OUT,
    BOUNCE_OUT,
};

double eased(Ease ease, double progress);

/// A change over time, or a chain of them. Build one, then `play` it; it keeps itself alive while it plays.
///
///     Tween::serial({Tween::to(star, {{Property::ALPHA, 1}}, 0.3), Tween::wait(1)})
///         ->onComplete(bind(this, &Page::onShown))->play();
///
/// It starts from the values that the target has when its turn comes, and runs on hidden and detached targets. Of two
/// tweens on one property the later wins. It ends, without completing, once all its targets are disposed or gone.
/// It sends `UPDATE` at each frame and `Event::COMPLETE` at its end, which never comes inside `play`.
class Tween : public EventDispatcher, public Animated {
public:
    static constexpr std::string_view UPDATE = "update";

    struct Goal {
        Property property;
        double value;

        template <class Number>
        Goal(Property changed, Number number) : property(changed), value(static_cast<double>(number)) {}
    };
    using Goals = std::vector<Goal>;

    static Ref<Tween> to(const Ref<DisplayObject>& target, Goals goals, double seconds, Ease ease = Ease::LINEAR);
    /// Like `to`, but the properties in `starts` jump to those values when its turn comes.
    static Ref<Tween> fromTo(const Ref<DisplayObject>& target, Goals starts, Goals goals, double seconds,
                             Ease ease = Ease::LINEAR);
    static Ref<Tween> wait(double seconds);
    static Ref<Tween> delay(const Ref<Tween>& tween, double seconds);
    static Ref<Tween> serial(std::vector<Ref<Tween>> tweens);
    /// Ends with its longest member.
    static Ref<Tween> parallel(std::vector<Ref<Tween>> tweens);
    /// Repeats without end, each round from the start values of the first.
    static Ref<Tween> repeat(const Ref<Tween>& tween);

    /// Stops a tween that may be null, and empties the handle.
    static void stop(Ref<Tween>& tween);

    Ref<Tween> onComplete(const Listener& listener);
    Ref<Tween> onUpdate(const Listener& listener);

    /// Plays from the start, also while the renderer is stopped.
    Ref<Tween> play();
    /// Plays from the start, pausing with the renderer.
    Ref<Tween> playOnDisplayClock();
    /// Leaves the values where they are and does not complete.
    void stop() { playing = false; }
    bool get_isPlaying() const { return playing; }

protected:
    /// The tweens that a frame has advanced, to be told once all values are set.
    struct Progress {
        Tween* tween;
        bool completed;
    };
    using News = std::vector<Progress>;

    virtual double duration() const = 0;
    /// Back to before the start. A new play also forgets the start values, a new round does not.
    virtual void rewind(bool newPlay) = 0;
    virtual void apply(double time, News& news) = 0;
    /// Adds how many targets the tween has, and how many of them are still there.
    virtual void countTargets(int& all, int& living) const = 0;

private:
    friend class TweenGroup;
    friend class TweenRepeat;

    Ref<Tween> playOn(FrameClock& clock);
    void reset(bool newPlay);
    void seek(double time, News& news);
    bool advance(double seconds) override;

    News pendingNews;
    double elapsed = 0;
    int plays = 0;
    bool playing = false;
    bool finished = false;
};

} // namespace platform
