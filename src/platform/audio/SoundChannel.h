#pragma once

#include "platform/base/Loop.h"

namespace platform {

/// One play of a sound, centred between the speakers. It goes on whether or not anybody holds it.
class SoundChannel : public EventDispatcher, public Animated {
public:
    /// Sent when the last repeat has ended, but not after `stop`.
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    /// May be called again, and after the end.
    void stop();
    bool get_playing() const { return playing; }

    /// Milliseconds into the sound; it keeps its last value after the end.
    double get_position() const { return playing ? devicePosition() : lastPosition; }

    double get_gain() const { return gain; }
    void set_gain(double value);

protected:
    static constexpr double MAX_EFFECT_GAIN = 2;
    static constexpr double MAX_STREAM_GAIN = 1;

    /// Joins the loop's clock, to watch for the end.
    explicit SoundChannel(double highestGain);

    /// These four are called only while the channel plays.
    virtual bool deviceHasEnded() const = 0;
    virtual double devicePosition() const = 0;
    virtual void applyGain() = 0;
    virtual void releaseDevice() = 0;

private:
    bool advance(double seconds) override;

    double maxGain;
    double gain = 1;
    double lastPosition = 0;
    bool playing = true;
};

} // namespace platform
