/*
 * Imitates a sound device by reckoning with the loop's clock. Each successful play is added, with
 * its channel, to a history that the device shares with its sounds, and this keeps the channels
 * alive. Sounds hold the history weakly, so they give no channel once the device is gone.
 */
#include "platform/audio/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

using History = std::vector<SilentAudio::Play>;

class SilentChannel final : public SoundChannel {
public:
    // Moving `origin` back counts the skipped part as played: 1,000 ms played twice from 400 has a
    // total of 2,000 and ends after 1,600.
    SilentChannel(bool streamed, double lengthMs, double startMs, int times)
        : SoundChannel(streamed ? MAX_STREAM_GAIN : MAX_EFFECT_GAIN), length(lengthMs), total(lengthMs * times),
          origin(Loop::uptime() - startMs) {}

private:
    double played() const { return Loop::uptime() - origin; }

    bool deviceHasEnded() const override { return played() >= total; }
    // With a length of 1,000, 1,400 ms played gives 400. The end gives the full length, where the
    // remainder would be 0.
    double devicePosition() const override { return deviceHasEnded() ? length : std::fmod(played(), length); }
    void applyGain() override {}
    void releaseDevice() override {}

    double length;
    double total;
    double origin;
};

class SilentSound final : public Sound {
public:
    SilentSound(std::string_view file, bool isStream, double lengthMs, std::weak_ptr<History> plays)
        : path(file), streamed(isStream), length(lengthMs), history(std::move(plays)) {}

    double get_length() const override { return length; }

    Ref<SoundChannel> play(double startMs, int times, double gain) override {
        const auto plays = history.lock();
        if (!plays || length <= 0) {
            return nullptr;
        }
        // Ended plays are in the list too, but stopping them again does nothing.
        for (const SilentAudio::Play& earlier : *plays) {
            if (streamed && earlier.streamed) {
                earlier.channel->stop();
            }
        }
        const Ref<SoundChannel> channel =
            make<SilentChannel>(streamed, length, std::clamp(startMs, 0.0, length), std::max(times, 1));
        channel->set_gain(gain);
        // Records `startMs` and `times` as they were asked for, not the limited values the channel
        // got.
        plays->push_back({path, streamed, startMs, times, channel});
        return channel;
    }

private:
    std::string path;
    bool streamed;
    double length;
    std::weak_ptr<History> history;
};

} // namespace

Ref<Sound> SilentAudio::loadEffect(std::string_view path) {
    return makeSound(path, false);
}

Ref<Sound> SilentAudio::openStream(std::string_view path) {
    return makeSound(path, true);
}

std::vector<SilentAudio::Play> SilentAudio::get_playing() const {
    History playing;
    std::ranges::copy_if(*history, std::back_inserter(playing),
                         [](const Play& play) { return play.channel->get_playing(); });
    return playing;
}

Ref<Sound> SilentAudio::makeSound(std::string_view path, bool streamed) const {
    const auto given = lengths.find(path);
    const double length = given != lengths.end() ? given->second : streamed ? STREAM_LENGTH_MS : EFFECT_LENGTH_MS;
    return make<SilentSound>(path, streamed, length, history);
}

} // namespace platform
