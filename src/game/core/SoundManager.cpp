/*
 * Turns requests for effects and music into sounds on three channels, and keeps their gains in
 * step with the volume levels. A request builds a file path from its kind, gets the sound from the
 * host's audio and starts it after stopping what its channel held. Music can also be paused:
 * `bgmPause` notes the position and drops the channel, and `bgmRePlay` starts a new one from
 * there. `setVolumeControl` needs `GameConfig::shared_obj` in place; without it the defaults apply
 * and nothing is stored.
 */
#include "game/core/SoundManager.h"

#include "game/common/Enumeration.h"
#include "game/core/GameConfig.h"
#include "platform/audio/Audio.h"
#include "platform/base/Text.h"
#include "platform/host/Host.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

// Indexed by `SeKind`, so both lists must keep the same order; the assertion below catches a
// difference in count, but not two names swapped.
constexpr std::array EFFECTS = {
    "SE_BARRIER",      "SE_BIG_SUCCESS",  "SE_BONUS_STAR", "SE_BUY",         "SE_CANCEL",      "SE_CARD",
    "SE_CLASH_EFFECT", "SE_CLASH_RESULT", "SE_DECIDE",     "SE_DELIVERY",    "SE_DONE",        "SE_EVOLVE",
    "SE_EXPLORE",      "SE_FAILURE",      "SE_GET_NORMAL", "SE_GET_RARE",    "SE_HEALING",     "SE_LEVEL_UP",
    "SE_MIRACLE",      "SE_MOVE",         "SE_ROULETTE",   "SE_SHIP_CHARGE", "SE_SHIP_FLIGHT", "SE_SHIP_LANDING",
    "SE_SHIP_LAUNCH",  "SE_STAMP",        "SE_START",      "SE_SUCCESS",     "SE_BUZZER",
};
static_assert(EFFECTS.size() == indexOf(SeKind::Buzzer) + 1);

constexpr std::array PIECES = {"earth", "ending", "labo", "zevudize"};

constexpr int UNTIL_STOPPED = 9999;
/// What is left of a level while the game sleeps.
constexpr double ASLEEP = 0.1;

// Clears the reference too, so that a second stop does nothing and `setGain` skips the channel.
void stop(Ref<SoundChannel>& channel) {
    if (channel) {
        channel->stop();
        channel = nullptr;
    }
}

void setGain(const Ref<SoundChannel>& channel, double gain) {
    if (channel) {
        channel->set_gain(gain);
    }
}

/// The store keeps whole percent.
void storeLevel(std::string_view key, double percent) {
    GameConfig::shared_obj->set(key, toInt(percent));
    GameConfig::shared_obj->flush();
}

double loadLevel(std::string_view key, double byDefault) {
    if (!GameConfig::shared_obj) {
        return byDefault;
    }
    const Value stored = GameConfig::shared_obj->get(key);
    // A stored 35 gives 0.35; a missing entry with a default of 0.5 is written as 50.
    if (stored.isNone()) {
        storeLevel(key, byDefault * 100);
        return byDefault;
    }
    return stored.toNumber() / 100;
}

} // namespace

// The device is always shared with other programs' sound, so there is no playback mode to choose.
SoundManager::SoundManager() = default;

void SoundManager::setVolumeControl() {
    nowSeVolume = loadLevel("se", SE_VOLUME);
    nowBgmVolume = loadLevel("bgm", BG_VOLUME);
}

void SoundManager::changeSeVolume(double value) {
    storeLevel("se", value);
    nowSeVolume = value / 100;
    // Only the loop is adjusted: a single effect keeps the gain it started with. A value of 80
    // gives a level of 0.8 and a gain of 1.6.
    setGain(loopSound, effectGain());
}

void SoundManager::changeBgmVolume(double value) {
    storeLevel("bgm", value);
    nowBgmVolume = value / 100;
    setGain(playingBGM, nowBgmVolume);
}

void SoundManager::seRequest(SeKind kind, bool play) {
    const std::string path = std::string("sound/") + EFFECTS.at(indexOf(kind)) + ".wav";
    sePlay(Host::current().get_audio().loadEffect(path), play, kind == SeKind::Explore || kind == SeKind::Move);
}

void SoundManager::sePlay(const Ref<Sound>& sound, bool play, bool loop) {
    nowSE = sound;
    if (play) {
        // Separate channels let a single effect sound without cutting off the loop.
        Ref<SoundChannel>& channel = loop ? loopSound : playingSound;
        stop(channel);
        channel = sound->play(0, loop ? UNTIL_STOPPED : 1, effectGain());
    }
}

void SoundManager::seStop() {
    stop(playingSound);
    stop(loopSound);
}

void SoundManager::bgmRequest(BgmKind kind) {
    if (nowSound == kind) {
        return;
    }
    nowSound = kind;
    const std::string path = std::string("sound/bgm_") + PIECES.at(indexOf(kind)) + ".mp3";
    bgmStreamingPlay(Host::current().get_audio().openStream(path));
}

void SoundManager::bgmStreamingPlay(const Ref<Sound>& sound) {
    nowBGM = sound;
    loopBgm();
}

void SoundManager::loopBgm() {
    stop(playingBGM);
    playingBGM = nowBGM->play(0, UNTIL_STOPPED, nowBgmVolume);
}

void SoundManager::bgmStop() {
    stop(playingBGM);
}

void SoundManager::bgmPause() {
    if (playingBGM) {
        pausePosition = playingBGM->get_position();
        stop(playingBGM);
    }
}

void SoundManager::bgmRePlay() {
    if (!nowBGM) {
        return;
    }
    // A pause at the very end leaves no rest to play, so the piece starts over.
    if (nowBGM->get_length() <= pausePosition) {
        loopBgm();
        return;
    }
    // A repeat would begin at the pause again, so the rest of the piece is played once by itself.
    stop(playingBGM);
    playingBGM = nowBGM->play(pausePosition, 1, nowBgmVolume);
    if (playingBGM) {
        playingBGM->addEventListener(SoundChannel::SOUND_COMPLETE, bind(this, &SoundManager::loopBgm));
    }
}

void SoundManager::sleep(bool value) {
    setGain(loopSound, value ? nowSeVolume * ASLEEP : effectGain());
    // A music level of 0.5 falls to a gain of 0.05; `nowBgmVolume` itself is untouched, which is
    // what lets `false` restore it.
    setGain(playingBGM, value ? nowBgmVolume * ASLEEP : nowBgmVolume);
}

} // namespace game
