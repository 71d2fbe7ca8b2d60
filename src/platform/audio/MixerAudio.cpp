/*
 * Plays effects and music through SDL_mixer. A sound loads its data when it is made; playing it
 * makes a channel that keeps the sound alive, while the device remembers the channel only weakly.
 * For effects the mixer loops a voice endlessly, and a callback on its thread writes the scaled
 * samples and counts the bytes; the position and the end are worked out from that count. Music is
 * left to the mixer's own decoder, volume and repeats. Channels must let go of the mixer before
 * their samples are freed, and sounds must be freed before the device closes.
 */
#include "platform/audio/MixerAudio.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <span>

namespace platform {

namespace {

using Sample = std::int16_t;

constexpr int FRAMES_PER_SECOND = 44'100;
constexpr int SPEAKERS = 2;
constexpr int FRAME_BYTES = SPEAKERS * sizeof(Sample);
constexpr int BUFFER_FRAMES = 1024;

// One second is 44,100 frames of 4 bytes, so 176,400 bytes give 1000.
double bytesToMs(std::uint64_t bytes) {
    return static_cast<double>(bytes) / FRAME_BYTES * 1000 / FRAMES_PER_SECOND;
}

void logUnreadable(const std::filesystem::path& file) {
    Log::warning("The sound " + file.string() + " cannot be read: " + Mix_GetError());
}

} // namespace

// Closes the mixer when the last holder, the audio object or a sound, gives up its share.
struct MixerAudio::Device {
    Device() {
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // No change of format is allowed, so SDL converts and the samples here are always 16-bit stereo.
        open =
            started && Mix_OpenAudioDevice(FRAMES_PER_SECOND, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0;
        if (!open) {
            Log::warning(std::string("There is no sound: ") + SDL_GetError());
            // Kept, the subsystem would go on looking for new devices in a thread of its own.
            if (started) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                started = false;
            }
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open) {
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // A channel that has died leaves its voice as free as one that has stopped.
    static bool isInUse(const Weak<SoundChannel>& channel) { return channel && channel->get_playing(); }
    static void stop(const Weak<SoundChannel>& channel) {
        if (channel) {
            channel->stop();
        }
    }

    bool started = false;
    bool open = false;
    /// Who has each of the mixer's voices. One is free again only when its channel has noticed the end.
    std::array<Weak<SoundChannel>, MIX_CHANNELS> voices;
    Weak<SoundChannel> music;
};

/// The mixer's own volume ends at 1, so an effect's gain is applied to its samples as they are mixed.
class MixerAudio::EffectChannel final : public SoundChannel {
public:
    EffectChannel(Ref<Sound> played, const Mix_Chunk& whole, int mixerVoice, double startMs, int times, double level)
        : SoundChannel(MAX_EFFECT_GAIN), sound(std::move(played)), samples(whole), voice(mixerVoice) {
        // The division drops an incomplete last frame. `play` refuses chunks shorter than one
        // frame, so the upper bound of the clamp below is never negative.
        const Uint32 wholeFrames = whole.alen / FRAME_BYTES;
        const double frames = wholeFrames;
        const double firstFrame = std::clamp(startMs * FRAMES_PER_SECOND / 1000, 0.0, frames - 1);
        mixedBytes = static_cast<std::uint64_t>(firstFrame) * FRAME_BYTES;
        // Counted from the beginning of the sound, not from `startMs`, so a late start shortens
        // only the first pass. A one-second effect played twice from 500 ms begins at byte 88,200
        // of 352,800 and sounds for 1.5 seconds.
        totalBytes = std::uint64_t{whole.alen} * std::max(times, 1);
        // Gain, position and total must be set before the voice starts, because the mixer's thread
        // may then call `render` at once.
        set_gain(level);
        // The mixer only keeps the voice going; `render` decides what it sounds and `deviceHasEnded` when it ends.
        Mix_RegisterEffect(voice, render, nullptr, this);
        Mix_PlayChannel(voice, &samples, -1);
    }
    // Stops here and not in the base class, whose destructor could no longer reach these
    // overrides.
    ~EffectChannel() override { stop(); }

private:
    /// Runs on the mixer's thread.
    static void render(int /*voice*/, void* stream, int size, void* channel) {
        auto& self = *static_cast<EffectChannel*>(channel);
        const auto* source = reinterpret_cast<const Sample*>(self.samples.abuf);
        // Gain and position are read once and the position is written back once, so one buffer has
        // one gain.
        const float gain = self.mixerGain;
        std::uint64_t at = self.mixedBytes;
        for (Sample& sample : std::span(static_cast<Sample*>(stream), size / sizeof(Sample))) {
            const std::size_t index = at % self.samples.alen / sizeof(Sample);
            // Past the last repeat the voice gives silence until the loop notices the end and
            // frees it.
            const float wanted = at < self.totalBytes ? gain * source[index] : 0;
            // A gain above 1 can leave the 16-bit range: 20,000 at gain 2 becomes 32,767 instead
            // of wrapping round.
            sample = static_cast<Sample>(std::clamp<float>(wanted, INT16_MIN, INT16_MAX));
            at += sizeof(Sample);
        }
        self.mixedBytes = at;
    }

    // A voice that failed to start or was halted counts no more bytes, so the mixer is asked too;
    // otherwise such a channel would never end.
    bool deviceHasEnded() const override { return mixedBytes >= totalBytes || Mix_Playing(voice) == 0; }
    double devicePosition() const override {
        // Read once, since the mixer's thread may move it between the comparison and the
        // remainder. Byte 264,600 of a one-second effect played twice gives 500 ms; at the end it
        // is the whole length, not 0.
        const std::uint64_t at = mixedBytes;
        return bytesToMs(at < totalBytes ? at % samples.alen : samples.alen);
    }
    void applyGain() override { mixerGain = static_cast<float>(get_gain()); }
    // Afterwards the mixer no longer calls `render` with this object. `stop` comes here only once,
    // so stopping a channel again cannot halt another that has since taken the voice.
    void releaseDevice() override {
        Mix_HaltChannel(voice);
        Mix_UnregisterAllEffects(voice);
    }

    Ref<Sound> sound;
    // Copies only the chunk's header; the sample memory still belongs to `sound`.
    Mix_Chunk samples;
    int voice;
    std::uint64_t totalBytes = 0;
    // Written on the mixer's thread and read on the loop's, hence atomic.
    std::atomic<std::uint64_t> mixedBytes;
    std::atomic<float> mixerGain;
};

class MixerAudio::Effect final : public Sound {
public:
    Effect(std::shared_ptr<Device> shared, const std::filesystem::path& file) : device(std::move(shared)) {
        // Mix_LoadWAV converts to the device's format, which is what lets `bytesToMs` measure the
        // chunk.
        chunk = device->open ? Mix_LoadWAV(file.c_str()) : nullptr;
        if (device->open && chunk == nullptr) {
            logUnreadable(file);
        }
    }
    // Runs before the member `device` gives up its share, which may close the mixer.
    ~Effect() override { Mix_FreeChunk(chunk); }

    double get_length() const override { return chunk != nullptr ? bytesToMs(chunk->alen) : 0; }

    Ref<SoundChannel> play(double startMs, int times, double gain) override {
        // Takes the first free voice; a playing effect is never cut off to make room.
        const auto free = std::ranges::find_if_not(device->voices, Device::isInUse);
        if (chunk == nullptr || chunk->alen < FRAME_BYTES || free == device->voices.end()) {
            return nullptr;
        }
        const auto voice = static_cast<int>(free - device->voices.begin());
        const Ref<SoundChannel> channel = make<EffectChannel>(this, *chunk, voice, startMs, times, gain);
        *free = channel;
        return channel;
    }

private:
    std::shared_ptr<Device> device;
    Mix_Chunk* chunk = nullptr;
};

class MixerAudio::StreamChannel final : public SoundChannel {
public:
    StreamChannel(Ref<Sound> played, Mix_Music* piece)
        : SoundChannel(MAX_STREAM_GAIN), sound(std::move(played)), music(piece) {}
    ~StreamChannel() override { stop(); }

private:
    bool deviceHasEnded() const override { return Mix_PlayingMusic() == 0; }
    // The mixer reports an unknown position as a negative number, which becomes 0 here.
    double devicePosition() const override { return std::max(0.0, Mix_GetMusicPosition(music) * 1000); }
    void applyGain() override { Mix_VolumeMusic(static_cast<int>(std::lround(get_gain() * MIX_MAX_VOLUME))); }
    void releaseDevice() override { Mix_HaltMusic(); }

    Ref<Sound> sound;
    Mix_Music* music;
};

class MixerAudio::Stream final : public Sound {
public:
    Stream(std::shared_ptr<Device> shared, const std::filesystem::path& file) : device(std::move(shared)) {
        music = device->open ? Mix_LoadMUS(file.c_str()) : nullptr;
        if (device->open && music == nullptr) {
            logUnreadable(file);
        }
    }
    ~Stream() override { Mix_FreeMusic(music); }

    double get_length() const override { return music != nullptr ? std::max(0.0, Mix_MusicDuration(music) * 1000) : 0; }

    Ref<SoundChannel> play(double startMs, int times, double gain) override {
        if (music == nullptr) {
            return nullptr;
        }
        // Must come before the new piece starts: the mixer has one music voice, so stopping the
        // old channel later would halt the new piece.
        Device::stop(device->music);
        const Ref<SoundChannel> channel = make<StreamChannel>(this, music);
        channel->set_gain(gain);
        // This call is used for its start position, in seconds, with a fade of 0 ms.
        if (Mix_FadeInMusicPos(music, std::max(times, 1), 0, std::max(0.0, startMs / 1000)) != 0) {
            // Marks the channel as stopped, so that it never reports a completed sound.
            channel->stop();
            return nullptr;
        }
        device->music = channel;
        return channel;
    }

private:
    std::shared_ptr<Device> device;
    Mix_Music* music = nullptr;
};

MixerAudio::MixerAudio(std::filesystem::path resourceFolder)
    : folder(std::move(resourceFolder)), device(std::make_shared<Device>()) {}

MixerAudio::~MixerAudio() {
    // Sounds held elsewhere can keep the device open beyond this point, so the channels are
    // silenced explicitly.
    std::ranges::for_each(device->voices, Device::stop);
    Device::stop(device->music);
}

Ref<Sound> MixerAudio::loadEffect(std::string_view path) {
    return make<Effect>(device, folder / path);
}

Ref<Sound> MixerAudio::openStream(std::string_view path) {
    return make<Stream>(device, folder / path);
}

} // namespace platform
