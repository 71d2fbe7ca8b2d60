/*
 * Changes properties of display objects over time and tells listeners about it afterwards. On each
 * frame `advance` adds to the elapsed time and calls `seek`, which settles whether the end is
 * reached, lets the kind's own `apply` work and then appends an entry to a news list. Groups and
 * repeats pass that list on to the `seek` of their members, so one frame walks the whole tree
 * before the first event is sent. `reset` has to come before a finished tween can run again,
 * because `seek` ignores finished ones.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

/// Frame times do not add up exactly, and a tween must not need an extra frame for the remainder.
constexpr double TIME_SLACK = 1e-6;

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first arc reaches 1 at progress 1
// / 2.75; the last gives 0.015625 + 0.984375 = 1 at progress 1.
double bounceOut(double progress) {
    const auto arc = [progress](double middle, double top) {
        const double offset = progress - middle / 2.75;
        return 7.5625 * offset * offset + top;
    };
    return progress < 1 / 2.75     ? arc(0, 0)
           : progress < 2 / 2.75   ? arc(1.5, 0.75)
           : progress < 2.5 / 2.75 ? arc(2.25, 0.9375)
                                   : arc(2.625, 0.984375);
}

struct Accessor {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of `Property`.
constexpr std::array<Accessor, 8> ACCESSORS = {{
    {&DisplayObject::get_x, &DisplayObject::set_x},
    {&DisplayObject::get_y, &DisplayObject::set_y},
    {&DisplayObject::get_scaleX, &DisplayObject::set_scaleX},
    {&DisplayObject::get_scaleY, &DisplayObject::set_scaleY},
    {&DisplayObject::get_rotation, &DisplayObject::set_rotation},
    {&DisplayObject::get_alpha, &DisplayObject::set_alpha},
    {&DisplayObject::get_width, &DisplayObject::set_width},
    {&DisplayObject::get_height, &DisplayObject::set_height},
}};

// `ACCESSORS` has no entry for `SCALE`, so it must not reach a track, where it would index past
// the end. A goal of `SCALE` 2 becomes `SCALE_X` 2 and `SCALE_Y` 2.
Tween::Goals withScaleSplit(const Tween::Goals& goals) {
    Tween::Goals split;
    for (const Tween::Goal& goal : goals) {
        if (goal.property == Property::SCALE) {
            split.insert(split.end(), {{Property::SCALE_X, goal.value}, {Property::SCALE_Y, goal.value}});
        } else {
            split.push_back(goal);
        }
    }
    return split;
}

} // namespace

// Expects progress from 0 to 1, and each curve leads from 0 to 1. `BACK_OUT` passes its goal on
// the way: at 0.5 it gives about 1.088.
double eased(Ease ease, double progress) {
    const double left = 1 - progress;
    switch (ease) {
    case Ease::LINEAR:
        break;
    case Ease::QUAD_IN:
        return progress * progress;
    case Ease::QUAD_OUT:
        return 1 - left * left;
    case Ease::CUBIC_IN:
        return std::pow(progress, 3);
    case Ease::CUBIC_OUT:
        return 1 - std::pow(left, 3);
    case Ease::CUBIC_IN_OUT:
        return progress < 0.5 ? 4 * std::pow(progress, 3) : 1 - 4 * std::pow(left, 3);
    case Ease::SINE_OUT:
        return std::sin(progress * PI / 2);
    case Ease::CIRC_IN:
        return 1 - std::sqrt(1 - progress * progress);
    case Ease::CIRC_OUT:
        return std::sqrt(1 - left * left);
    case Ease::BACK_OUT:
        return 1 + left * left * (1.70158 - 2.70158 * left);
    case Ease::BOUNCE_OUT:
        return bounceOut(progress);
    }
    return progress;
}

/// Changes properties of one object; without an object it only takes time.
class PropertyTween final : public Tween {
public:
    PropertyTween(DisplayObject* object, const Goals& starts, const Goals& goals, double length, Ease easing)
        : target(object), hasTarget(object != nullptr), disposals(hasTarget ? object->disposals : 0),
          seconds(std::max(0.0, length)), ease(easing) {
        const Goals given = withScaleSplit(starts);
        for (const Goal& goal : withScaleSplit(goals)) {
            // Only goals make tracks; a start merely supplies the `from` of its property. If a
            // property has several starts, the first counts.
            const auto start = std::ranges::find(given, goal.property, &Goal::property);
            tracks.push_back({static_cast<size_t>(goal.property), start != given.end(),
                              start != given.end() ? start->value : 0, goal.value});
        }
    }

private:
    struct Track {
        size_t property;
        bool startGiven;
        double from;
        double to;
        std::uint16_t claim = 0;
    };

    double duration() const override { return seconds; }

    void rewind(bool newPlay) override {
        started = false;
        if (newPlay) {
            startsRead = false;
            // A new play accepts the object as it is now, even if it was disposed since the last
            // play.
            disposals = target ? target->disposals : disposals;
        }
    }

    void apply(double time, News& /*news*/) override {
        if (!targetLives()) {
            return;
        }
        DisplayObject& object = *target.get();
        // The first `apply` after a rewind claims each property by raising the object's counter.
        // If this tween takes 5 and another then takes 6, the 5 no longer matches and this one
        // stops writing that property, though its time runs on.
        if (!std::exchange(started, true)) {
            for (Track& track : tracks) {
                track.claim = ++object.tweenClaims[track.property];
                // Later rounds keep the value read in the first one; reading again would start
                // them from the goal just reached.
                track.from = track.startGiven || startsRead ? track.from : (object.*ACCESSORS[track.property].get)();
            }
            startsRead = true;
        }
        // The end is set to exactly 1, so the goal is hit without rounding. This also keeps a
        // length of 0 from dividing by zero.
        const double progress = time + TIME_SLACK >= seconds ? 1 : eased(ease, time / seconds);
        for (const Track& track : tracks) {
            if (track.claim == object.tweenClaims[track.property]) {
                (object.*ACCESSORS[track.property].set)(std::lerp(track.from, track.to, progress));
            }
        }
    }

    // A wait adds nothing to either count, which `advance` must be able to tell from a target that
    // is gone.
    void countTargets(int& all, int& living) const override {
        all += hasTarget ? 1 : 0;
        living += targetLives() ? 1 : 0;
    }

    bool targetLives() const { return target && target->disposals == disposals; }

    Weak<DisplayObject> target;
    bool hasTarget;
    // Initialised from `hasTarget`, so it has to be declared after it.
    std::uint16_t disposals;
    double seconds;
    Ease ease;
    std::vector<Track> tracks;
    bool started = false;
    bool startsRead = false;
};

/// Tweens that each begin at their own offset.
class TweenGroup final : public Tween {
public:
    // In turn, lengths of 0.3 and 1 give offsets 0 and 0.3 and a length of 1.3; side by side both
    // offsets are 0 and the length is 1. A repeat in a serial makes the offsets after it infinite,
    // so what follows never starts.
    TweenGroup(std::vector<Ref<Tween>> tweens, bool inTurn) {
        for (auto& tween : tweens) {
            const double offset = inTurn ? length : 0;
            length = std::max(length, offset + tween->duration());
            members.push_back({std::move(tween), offset});
        }
    }

private:
    struct Member {
        Ref<Tween> tween;
        double offset;
    };

    double duration() const override { return length; }

    void rewind(bool newPlay) override {
        for (const Member& member : members) {
            member.tween->reset(newPlay);
        }
    }

    void apply(double time, News& news) override {
        // The order matters when a long frame crosses a border. With lengths 0.3 and 1 in turn, a
        // seek to 0.5 first brings the one to its end and then the other to 0.2, so the second
        // reads its start values after the first has set its goals.
        for (const Member& member : members) {
            if (time + TIME_SLACK >= member.offset) {
                member.tween->seek(std::max(0.0, time - member.offset), news);
            }
        }
    }

    void countTargets(int& all, int& living) const override {
        for (const Member& member : members) {
            member.tween->countTargets(all, living);
        }
    }

    std::vector<Member> members;
    double length = 0;
};

// Plays its body round after round. Its own length is infinite, so it never completes, while the
// body reports a completion in each round.
class TweenRepeat final : public Tween {
public:
    explicit TweenRepeat(const Ref<Tween>& repeated) : body(repeated) {}

private:
    double duration() const override { return std::numeric_limits<double>::infinity(); }

    void rewind(bool newPlay) override {
        roundStart = 0;
        body->reset(newPlay);
    }

    void apply(double time, News& news) override {
        const double length = body->duration();
        body->seek(time - roundStart, news);
        // A body without length would never use up any time, so it runs once and stays finished.
        if (length > 0 && time - roundStart >= length) {
            // Skips whole rounds that a long frame has missed. With length 2 and time 5.5 the body
            // is first brought to its end, then the round starts at 4 and the body is sought to
            // 1.5.
            roundStart = std::floor(time / length) * length;
            body->reset(false);
            body->seek(time - roundStart, news);
        }
    }

    void countTargets(int& all, int& living) const override { body->countTargets(all, living); }

    Ref<Tween> body;
    double roundStart = 0;
};

Ref<Tween> Tween::to(const Ref<DisplayObject>& target, Goals goals, double seconds, Ease ease) {
    return fromTo(target, {}, std::move(goals), seconds, ease);
}

Ref<Tween> Tween::fromTo(const Ref<DisplayObject>& target, Goals starts, Goals goals, double seconds, Ease ease) {
    return make<PropertyTween>(&*target, starts, goals, seconds, ease);
}

Ref<Tween> Tween::wait(double seconds) {
    return make<PropertyTween>(nullptr, Goals(), Goals(), seconds, Ease::LINEAR);
}

// The result is a new tween around the given one, and it is the result that has to be played or
// stopped.
Ref<Tween> Tween::delay(const Ref<Tween>& tween, double seconds) {
    return serial({wait(seconds), tween});
}

Ref<Tween> Tween::serial(std::vector<Ref<Tween>> tweens) {
    return make<TweenGroup>(std::move(tweens), true);
}

Ref<Tween> Tween::parallel(std::vector<Ref<Tween>> tweens) {
    return make<TweenGroup>(std::move(tweens), false);
}

Ref<Tween> Tween::repeat(const Ref<Tween>& tween) {
    return make<TweenRepeat>(tween);
}

void Tween::stop(Ref<Tween>& tween) {
    if (tween) {
        // The handle is emptied first, while the exchanged reference keeps the tween alive for the
        // call.
        std::exchange(tween, nullptr)->stop();
    }
}

Ref<Tween> Tween::onComplete(const Listener& listener) {
    addEventListener(Event::COMPLETE, listener);
    return this;
}

Ref<Tween> Tween::onUpdate(const Listener& listener) {
    addEventListener(UPDATE, listener);
    return this;
}

Ref<Tween> Tween::play() {
    return playOn(Loop::clock());
}

Ref<Tween> Tween::playOnDisplayClock() {
    return playOn(Loop::displayClock());
}

Ref<Tween> Tween::playOn(FrameClock& clock) {
    reset(true);
    elapsed = 0;
    // Tells an `advance` that is still sending events that its play is over.
    ++plays;
    playing = true;
    pendingNews.clear();
    // Start values show at once; what this has to tell waits for the first frame.
    seek(0, pendingNews);
    clock.add(this);
    return this;
}

void Tween::reset(bool newPlay) {
    finished = false;
    rewind(newPlay);
}

void Tween::seek(double time, News& news) {
    if (finished) {
        return;
    }
    // Time within the slack counts as the end, and `apply` then gets the exact duration.
    finished = time + TIME_SLACK >= duration();
    apply(finished ? duration() : time, news);
    // Added after `apply`, so members are told before the group that holds them.
    news.push_back({this, finished});
}

bool Tween::advance(double seconds) {
    int all = 0;
    int living = 0;
    countTargets(all, living);
    // Without any target, as in a plain wait, the tween goes on; with targets at least one must
    // live.
    playing = playing && (all == 0 || living > 0);
    if (!playing) {
        return false;
    }
    elapsed += seconds;
    // Unfinished entries left from `playOn` would be told twice, as the seek below adds them
    // again. Completed ones must stay, because a finished tween adds no second entry.
    std::erase_if(pendingNews, [](const Progress& progress) { return !progress.completed; });
    seek(elapsed, pendingNews);

    // A listener may stop this tween or play it anew, and then nothing more of this play is told.
    News news = std::move(pendingNews);
    const int thisPlay = plays;
    for (const auto& [tween, completed] : news) {
        if (playing && plays == thisPlay) {
            tween->dispatchEvent(UPDATE);
        }
        if (playing && plays == thisPlay && completed) {
            // Cleared before the root's own `COMPLETE`, so that its listener finds the tween at
            // rest and may play it again.
            playing = tween != this;
            tween->dispatchEvent(Event::COMPLETE);
        }
    }
    // If a listener has started a new play, its state and pending news must not be overwritten.
    // Otherwise the emptied list goes back, to reuse its memory.
    if (plays == thisPlay) {
        playing = playing && !finished;
        news.clear();
        pendingNews = std::move(news);
    }
    return playing;
}

} // namespace platform
