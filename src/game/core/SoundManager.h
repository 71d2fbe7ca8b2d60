#pragma once

#include "game/Prelude.h"
#include "game/core/BgmKind.h"
#include "game/core/SeKind.h"

#include <optional>

namespace platform {
class Sound;
class SoundChannel;
} // namespace platform

namespace game {

/// Plays all sound on three channels (one effect, one looping effect, the music) and keeps the player's two volume
/// levels in the local store.
class SoundManager : public Object {
public:
    static constexpr double SE_VOLUME = 0.5;
    static constexpr double BG_VOLUME = 0.5;

    SoundManager();

    /// Reads the stored levels, and stores the defaults where there are none.
    void setVolumeControl();
    /// Both take a level from 0 to 100, store it and apply it.
    void changeSeVolume(double value);
    void changeBgmVolume(double value);

    void seRequest(SeKind kind, bool play = true);
    void sePlay(const Ref<Sound>& sound, bool play, bool loop = false);
    void seStop();

    /// Does nothing for the piece that was asked for last, even when that has been stopped.
    void bgmRequest(BgmKind kind);
    void bgmStreamingPlay(const Ref<Sound>& sound);
    void bgmPlay(const Ref<Sound>& sound) { bgmStreamingPlay(sound); }
    void bgmStop();
    void bgmPause();
    /// Plays the current piece on from the latest pause.
    void bgmRePlay();

    /// Damps the looping effect and the music, or restores them.
    void sleep(bool value);

    /// The live levels, from 0 to 1.
    double nowSeVolume = SE_VOLUME;
    double nowBgmVolume = BG_VOLUME;
    std::optional<BgmKind> nowSound;

private:
    double effectGain() const { return nowSeVolume * 2; }
    void loopBgm();

    Ref<SoundChannel> playingSound;
    Ref<SoundChannel> loopSound;
    Ref<SoundChannel> playingBGM;
    Ref<Sound> nowSE;
    Ref<Sound> nowBGM;
    double pausePosition = 0;
};

} // namespace game
