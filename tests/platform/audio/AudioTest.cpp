/*
 * Runs SilentAudio and MixerAudio through the same calls: load or open a sound, play it from a
 * position with a count and a gain, and watch the channel. The silent one moves with the fixture's
 * virtual time, so its ends are exact to a frame. The mixer plays in real time on its own thread,
 * so those tests wait with runUntil and then count the samples SDL wrote to a file.
 */
#include "platform/Fixtures.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/base/File.h"
#include "support/Environment.h"

#include <cstring>

namespace platform {
namespace {

class Sounds : public OnLoop {
protected:
    // Released objects go only when collected, and the listeners hold a bare pointer to this
    // fixture, so the rest is collected here, before the members are gone.
    ~Sounds() override { Object::collect(); }

    Ref<SoundChannel> counted(const Ref<SoundChannel>& channel) {
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, unowned([this] { ++ends; }));
        return channel;
    }

    // Counts both channels: 50 ms are 4410 samples.
    static int samplesIn(int ms) { return 2 * 44100 * ms / 1000; }

    /// A stereo file in which every sample is `level`.
    void writeWave(const char* name, int ms, std::int16_t level) const {
        const std::vector<std::int16_t> samples(samplesIn(ms), level);
        const auto size = static_cast<std::uint32_t>(2 * samples.size());
        // "RIFF", size, "WAVE", "fmt ", its size, PCM and two channels, rate, bytes a second, frame and bits, "data".
        const std::uint32_t header[] = {0x46464952, 36 + size, 0x45564157, 0x20746d66, 16,  0x00020001,
                                        44100,      4 * 44100, 0x00100004, 0x61746164, size};
        Bytes wave(sizeof header + size);
        std::memcpy(wave.data(), header, sizeof header);
        std::memcpy(wave.data() + sizeof header, samples.data(), size);
        file::writeAtomically(folder.path / name, wave);
    }

    /// Has SDL write what the speakers would get into a file.
    void record() const {
        // Must be set before the MixerAudio is made, which is why the tests call record() first.
        device.set("disk");
        deviceFile.set(folder.path / "heard");
    }

    /// How many samples of each level, other than silence, were recorded.
    std::map<int, int> heard() const {
        const Bytes bytes = file::read(folder.path / "heard");
        std::map<int, int> counts;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            ++counts[static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8)];
        }
        // The amount of silence depends on timing, so it is left out of the counts.
        counts.erase(0);
        return counts;
    }

    ScratchFolder folder;
    const support::EnvironmentVariable device{"SDL_AUDIODRIVER"};
    const support::EnvironmentVariable deviceFile{"SDL_DISKAUDIOFILE"};
    int ends = 0;
};

TEST_F(Sounds, ASilentChannelRepeatsThenEndsOnceButNotAfterAStop) {
    SilentAudio audio;
    audio.setLength("missing", 0);
    EXPECT_FALSE(audio.loadEffect("missing")->play(0, 1, 1));

    // The sound is 1000 ms long, so 900 ms after a start at 200 it stands at 100 in its second
    // round. Both rounds take 1800 ms, which the runs of 900, 890 and 10 ms reach exactly. The
    // gain of 5 is held to 2.
    const auto twice = counted(audio.loadEffect("a")->play(200, 2, 5));
    const auto replaced = counted(audio.openStream("b")->play(0, 1, 1));
    run(900);
    EXPECT_EQ(twice->get_position(), 100);
    EXPECT_EQ(twice->get_gain(), 2);

    // Opening another stream ends "b" without a complete event: its position stays at 900 and ends
    // doesn't count it.
    const auto music = counted(audio.openStream("c")->play(0, 9999, 0.5));
    run(890);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(replaced->get_position(), 900);
    run(FRAME_MS);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(audio.get_playing().size(), 1U);
    EXPECT_EQ(audio.get_playing()[0].path, "c");

    music->stop();
    run(2 * SilentAudio::STREAM_LENGTH_MS);
    EXPECT_EQ(ends, 1);
}

TEST_F(Sounds, AnEffectIsAmplifiedClippedAndRepeated) {
    writeWave("soft.wav", 50, 1000);
    writeWave("loud.wav", 50, -30000);
    record();
    {
        MixerAudio audio(folder.path);
        EXPECT_FALSE(audio.loadEffect("missing.wav")->play(0, 1, 1));
        // 1000 doubled is 2000, for three rounds of 50 ms.
        counted(audio.loadEffect("soft.wav")->play(0, 3, 2));
        EXPECT_TRUE(runUntil([&] { return ends == 1; }));
        // Played only after the first has ended, or the two would mix into other levels. -30000
        // doubled is clipped to -32768, and starting at 20 leaves 30 ms.
        counted(audio.loadEffect("loud.wav")->play(20, 1, 2));
        EXPECT_TRUE(runUntil([&] { return ends == 2; }));
        // Still running when the device closes, and long enough for the last samples to be written.
        const auto endless = audio.loadEffect("soft.wav")->play(0, 9999, 0);
        EXPECT_TRUE(runUntil([&] { return endless->get_position() > 0; }));
    }
    run(FRAME_MS);
    EXPECT_EQ(heard(), (std::map<int, int>{{2000, samplesIn(150)}, {INT16_MIN, samplesIn(30)}}));
}

TEST_F(Sounds, MusicStartsAtAPositionAndReportsItsEnd) {
    writeWave("piece.wav", 2000, 8000);
    ASSERT_EQ(std::system(("cd '" + folder.path.string() + "' && lame --quiet piece.wav piece.mp3").c_str()), 0);
    record();
    {
        MixerAudio audio(folder.path);
        EXPECT_FALSE(audio.openStream("missing.mp3")->play(0, 1, 1));
        const auto piece = audio.openStream("piece.mp3");
        EXPECT_NEAR(piece->get_length(), 2000, 100);
        const auto replaced = counted(piece->play(0, 9999, 0));
        // 500 ms remain after 1500, at half of 8000. MP3 is lossy, so levels within 500 of 4000
        // count, and the total may be off by 100 ms.
        const auto channel = counted(piece->play(1500, 1, 0.5));
        EXPECT_GE(channel->get_position(), 1450);
        replaced->stop();
        EXPECT_TRUE(runUntil([&] { return !channel->get_playing(); }));
    }
    run(FRAME_MS);
    EXPECT_EQ(ends, 1);
    int atHalfLevel = 0;
    for (const auto& [level, count] : heard()) {
        atHalfLevel += std::abs(level - 4000) < 500 ? count : 0;
    }
    EXPECT_NEAR(atHalfLevel, samplesIn(500), samplesIn(100));
}

TEST_F(Sounds, NoDeviceMeansNoChannel) {
    writeWave("a.wav", 50, 1000);
    device.set("none-such");
    MixerAudio audio(folder.path);
    EXPECT_FALSE(audio.loadEffect("a.wav")->play(0, 1, 1));
    EXPECT_FALSE(audio.openStream("a.wav")->play(0, 1, 1));
    // Two failed plays leave a single entry in the log.
    EXPECT_THAT(log.entries, testing::ElementsAre(testing::HasSubstr("no sound")));
}

} // namespace
} // namespace platform
