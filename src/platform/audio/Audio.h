#pragma once

#include "platform/audio/SoundChannel.h"

namespace platform {

/// Something that can be played.
class Sound : public Object {
public:
    /// In milliseconds; 0 when the sound could not be read.
    virtual double get_length() const = 0;
    /// Plays from `startMs`, `times` times in all (at least once). Gives no channel when there is no device, no
    /// readable file or no room for another sound.
    virtual Ref<SoundChannel> play(double startMs, int times, double gain) = 0;
};

/// The sound device. Paths are relative to the program's resources, such as "sound/title.mp3". A sound is always
/// given, even for a file that is missing. The device must be destroyed before the loop.
class Audio {
public:
    virtual ~Audio() = default;

    /// A short sound, read whole. Its gain goes up to 2.
    virtual Ref<Sound> loadEffect(std::string_view path) = 0;
    /// Music, read while it plays. Its gain goes up to 1, and starting one piece stops any other.
    virtual Ref<Sound> openStream(std::string_view path) = 0;
};

} // namespace platform
