#pragma once

#include "platform/audio/Audio.h"

#include <map>
#include <memory>

namespace platform {

/// A device that reads no file and makes no noise: sounds take their time on the loop's clock, and every play can
/// be looked at afterwards.
class SilentAudio final : public Audio {
public:
    static constexpr double EFFECT_LENGTH_MS = 1'000;
    static constexpr double STREAM_LENGTH_MS = 60'000;

    struct Play {
        std::string path;
        bool streamed;
        double startMs;
        int times;
        /// Has the present gain and position, and tells whether it still plays.
        Ref<SoundChannel> channel;
    };

    Ref<Sound> loadEffect(std::string_view path) override;
    Ref<Sound> openStream(std::string_view path) override;

    /// Gives the sounds made from now on another length; 0 makes the file count as missing.
    void setLength(std::string_view path, double lengthMs) { lengths[std::string(path)] = lengthMs; }

    /// Every play so far, the oldest first.
    const std::vector<Play>& get_history() const { return *history; }
    /// The plays that have neither ended nor been stopped.
    std::vector<Play> get_playing() const;

private:
    Ref<Sound> makeSound(std::string_view path, bool streamed) const;

    std::map<std::string, double, std::less<>> lengths;
    std::shared_ptr<std::vector<Play>> history = std::make_shared<std::vector<Play>>();
};

} // namespace platform
