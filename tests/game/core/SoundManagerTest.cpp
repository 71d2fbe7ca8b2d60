/*
 * Drives the sound manager against silent audio, which records what was played and what is still
 * playing, so that files, gains, start positions and repeats can be compared. A last test covers
 * the order and the cutting of entries in the debug window.
 */
#include "game/core/SoundManager.h"

#include "game/common/Enumeration.h"
#include "game/core/MyTrace.h"
#include "game/view/systemui/DebugWindow.h"
#include "platform/audio/SilentAudio.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"

namespace game {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

class SoundManagerTest : public support::PlayTest {
protected:
    /// The developer starter holds the game back, so that nothing else makes a sound.
    void SetUp() override {
        settings.switches.viewTestMode = true;
        launch();
        wait(50);
    }

    static SoundManager& sound() { return *GameConfig::soundManager; }
    // Needs at least one earlier play, since back() on an empty history is undefined.
    const SilentAudio::Play& latest() { return host().get_silentAudio().get_history().back(); }

    std::map<std::string, double> gains() {
        std::map<std::string, double> byName;
        for (const auto& sound : host().get_silentAudio().get_playing()) {
            // Sounds are keyed by file name without extension; the same file playing twice fails
            // the test here instead of hiding one of the two.
            EXPECT_TRUE(byName.emplace(std::filesystem::path(sound.path).stem(), sound.channel->get_gain()).second);
        }
        return byName;
    }
};

TEST_F(SoundManagerTest, EveryKindHasItsFile) {
    // Both loops stop at a named kind, so one declared after Buzzer or Zevudize would not be
    // covered.
    for (int index = 0; index <= indexOf(SeKind::Buzzer); ++index) {
        sound().seRequest(static_cast<SeKind>(index));
    }
    for (int index = 0; index <= indexOf(BgmKind::Zevudize); ++index) {
        sound().bgmRequest(static_cast<BgmKind>(index));
    }
    // The history is used because later requests may already have displaced earlier sounds.
    for (const auto& play : host().get_silentAudio().get_history()) {
        EXPECT_TRUE(std::filesystem::exists(host().resourcePath(play.path))) << play.path;
    }
}

TEST_F(SoundManagerTest, ThreeChannelsFollowSleepAndTheStoredLevels) {
    for (const SeKind kind : {SeKind::Move, SeKind::Buy, SeKind::Explore, SeKind::Decide}) {
        sound().seRequest(kind);
    }
    sound().bgmRequest(BgmKind::Labo);
    // No time has passed, yet Move and Buy are gone: Decide has taken their place, while Explore
    // and the music play on beside it.
    EXPECT_THAT(gains(), UnorderedElementsAre(Pair("SE_EXPLORE", 1), Pair("SE_DECIDE", 1), Pair("bgm_labo", 0.5)));
    sound().sleep(true);
    // Sleep turns Explore and the music down to 0.05 but leaves Decide alone, as does the change
    // of the effects' level below.
    EXPECT_THAT(gains(), UnorderedElementsAre(Pair("SE_EXPLORE", 0.05), Pair("SE_DECIDE", 1), Pair("bgm_labo", 0.05)));
    sound().changeSeVolume(0);
    sound().changeBgmVolume(37.5);
    EXPECT_THAT(gains(), UnorderedElementsAre(Pair("SE_EXPLORE", 0), Pair("SE_DECIDE", 1), Pair("bgm_labo", 0.375)));

    launch();
    EXPECT_EQ(sound().nowSeVolume, 0);
    // The level is stored without its fraction: 37.5 sounds at 0.375 at once, but comes back as
    // 0.37 after a new launch.
    EXPECT_DOUBLE_EQ(sound().nowBgmVolume, 0.37);
}

TEST_F(SoundManagerTest, PausedMusicPlaysToItsEndAndThenLoopsFromTheStart) {
    sound().bgmRequest(BgmKind::Earth);
    skip(20'000);
    sound().bgmPause();
    // Asking for the same music during the pause must neither start it nor lose the position.
    sound().bgmRequest(BgmKind::Earth);
    EXPECT_TRUE(gains().empty());

    sound().bgmRePlay();
    EXPECT_NEAR(latest().startMs, 20'000, 1);
    EXPECT_EQ(latest().times, 1);
    // From 20,000 ms on, this wait runs about 1,000 ms past the end of the stream, enough for the
    // single resumed play to give way to the loop from 0.
    wait(SilentAudio::STREAM_LENGTH_MS - 19'000, 500);
    EXPECT_EQ(latest().startMs, 0);
    EXPECT_GT(latest().times, 1);
    EXPECT_EQ(gains().size(), 1U);
}

using MyTraceTest = support::PlayTest;

TEST_F(MyTraceTest, PutsTheNewestEntryOnTopAndCutsOnlyItsPosition) {
    launch();
    MyTrace::myTrace("first", MyTrace::Position{"Foo.cpp", "bar", 42, {1, "x"}});
    MyTrace::myTrace("second", MyTrace::Position{std::string(70, 'f'), "bar", 1, {}});
    MyTrace::myTrace("third");
    // The 70 letters are cut to 59, which also drops the function and line after them. Extra
    // values follow the message, and an entry without a position takes one line.
    EXPECT_EQ(GameConfig::debugWindow->get_text(),
              "third\nsecond\n" + std::string(59, 'f') + "\nfirst 1 x\nFoo.cpp:bar(42)-----------\n");
}

} // namespace
} // namespace game
