/*
 * Bakes a fixed list of tunes and effects in parallel, each under a cache key made from the code
 * and its own source. A tune is played by the studio and wrapped to the length of its beats. An
 * effect is mixed from layers that are each levelled first, then looped or trimmed, and levelled
 * again as a whole. Helpers throw plain runtime errors, to which `bakeSound` adds the file and the
 * name.
 */
#include "bake/sound/Sound.h"

#include "bake/sound/Studio.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

using sound::Samples;
using sound::Studio;

constexpr const char* MUSIC[] = {"bgm_earth", "bgm_ending", "bgm_labo", "bgm_zevudize"};
// Both lists are binding: `bakeSound` fails if an effect here has no table, and also if the table
// has an effect that is not here.
constexpr const char* EFFECTS[] = {
    "SE_BARRIER",      "SE_BIG_SUCCESS",  "SE_BONUS_STAR",   "SE_BUY",        "SE_BUZZER",      "SE_CANCEL",
    "SE_CARD",         "SE_CLASH_EFFECT", "SE_CLASH_RESULT", "SE_DECIDE",     "SE_DELIVERY",    "SE_DONE",
    "SE_EVOLVE",       "SE_EXPLORE",      "SE_FAILURE",      "SE_GET_NORMAL", "SE_GET_RARE",    "SE_HEALING",
    "SE_LEVEL_UP",     "SE_MIRACLE",      "SE_MOVE",         "SE_ROULETTE",   "SE_SHIP_CHARGE", "SE_SHIP_FLIGHT",
    "SE_SHIP_LANDING", "SE_SHIP_LAUNCH",  "SE_STAMP",        "SE_START",      "SE_SUCCESS"};

// Levels in decibels. Effects are played at up to twice their level, so they leave 6 dB of room.
constexpr double EFFECT_LOUDNESS = -19;
// Doubling adds 6.02 dB, which takes this peak to -0.08, just under full scale.
constexpr double EFFECT_PEAK = -6.1;
constexpr double MUSIC_LOUDNESS = -19;
constexpr double MUSIC_PEAK = -1.5;
constexpr double SILENT = -70;
/// The ear judges a short sound by about this many seconds of it.
constexpr double EAR_WINDOW = 0.2;

void normalise(Samples& samples, double window, double loudness, double peak) {
    if (samples.peak() < SILENT) {
        throw std::runtime_error("it is silent");
    }
    // The smaller gain wins. At loudness -30 and peak -8, the targets -19 and -6.1 allow 11 and
    // 1.9 dB, so the sound is raised by 1.9 and stays quieter than asked.
    samples.amplify(std::min(loudness - samples.loudness(window), peak - samples.peak()));
}

// Optional values are read with defaults, so without this check a misspelt key would simply have
// no effect.
void checkKeys(const toml::table& table, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : table) {
        if (std::ranges::find(known, key.str()) == known.end()) {
            throw std::runtime_error("unknown key \"" + std::string(key.str()) + "\"");
        }
    }
}

/// A whole ABC tune around the notes of a layer. They count in sixteenths, and have no bars.
std::string tuneOf(const toml::table& layer, int tempo) {
    std::ostringstream abc;
    abc << "X:1\nT:Effect\nM:none\nL:1/16\nQ:1/4=" << tempo
        << "\nK:C\n%%propagate-accidentals not\n%%MIDI nobeataccents\n";
    if (const auto program = layer["program"].value<int>()) {
        abc << "%%MIDI program " << *program << '\n';
    } else {
        // Channel 10 is the drum channel of General MIDI, so a layer without a program plays
        // percussion.
        abc << "%%MIDI channel 10\n";
    }
    abc << layer["notes"].value_or("");
    return abc.str();
}

void addLayer(Samples& mix, const toml::table& layer, int tempo, const Studio& studio) {
    checkKeys(layer, {"notes", "program", "sox", "gain", "at", "spin"});
    // The two are equal when both keys are there or neither is.
    if (layer.contains("notes") == layer.contains("sox")) {
        throw std::runtime_error("a layer needs either notes or sox");
    }
    Samples samples =
        layer.contains("sox") ? studio.synthesise(layer["sox"].value_or("")) : studio.play(tuneOf(layer, tempo));
    // Every layer starts out equally loud, so that its gain alone says how it stands to the others.
    normalise(samples, EAR_WINDOW, EFFECT_LOUDNESS, 0);
    // Values may pass full scale here, as `makeEffect` levels the finished mix before it is
    // written in 16 bits.
    samples.amplify(layer["gain"].value_or(0.0));

    // Five times over one second fall at 0, 0.33, 0.5, 0.67 and 1. A single one falls at 0, and
    // the `max` below spares it a division by zero.
    const int times = layer["spin"]["times"].value_or(1);
    for (int i = 0; i < times; ++i) {
        // Evenly spaced round a wheel that gathers speed and slows down again.
        const double share = std::acos(1 - 2.0 * i / std::max(times - 1, 1)) / std::numbers::pi;
        mix.mix(samples, layer["at"].value_or(0.0) + share * layer["spin"]["seconds"].value_or(0.0));
    }
}

std::string makeEffect(const toml::table& effect) {
    checkKeys(effect, {"layers", "tempo", "gain", "loop", "longest"});
    const toml::array* layers = effect["layers"].as_array();
    if (!layers || !layers->is_array_of_tables()) {
        throw std::runtime_error("it needs a list of layers");
    }
    const Studio studio;
    Samples mix;
    for (const auto& layer : *layers) {
        addLayer(mix, *layer.as_table(), effect["tempo"].value_or(150), studio);
    }
    // A loop is not trimmed, since the fade would be heard at its seam. Otherwise `longest`
    // defaults to the mix's own length, so only the quiet tail goes.
    if (const double loop = effect["loop"].value_or(0.0); loop > 0) {
        mix.wrap(loop);
    } else {
        mix.trim(effect["longest"].value_or(mix.seconds()));
    }
    // Levelling comes last because overlapping layers and a wrapped tail add up to new peaks.
    normalise(mix, EAR_WINDOW, EFFECT_LOUDNESS + effect["gain"].value_or(0.0), EFFECT_PEAK);
    return mix.wav();
}

/// The number after `label` in a tune.
double field(const std::string& abc, const std::string& label) {
    // The line break in the search ties the label to the start of a line, so the very first line
    // of a tune is not found. A missing label and an unreadable number both give 0 and the same
    // error.
    const size_t at = abc.find('\n' + label);
    const double number = at == std::string::npos ? 0 : std::atof(abc.c_str() + at + 1 + label.size());
    if (number <= 0) {
        throw std::runtime_error("it needs a line \"" + label + "<number>\"");
    }
    return number;
}

std::string makeMusic(const std::string& abc) {
    constexpr double LONGEST_TAIL = 12;
    // Beats times 60 over beats per minute: 64 beats at 120 last 32 s.
    const double loop = field(abc, "N:beats=") * 60 / field(abc, "Q:1/4=");
    const Studio studio;
    Samples music = studio.play(abc);
    // Too short a tune would leave a gap before the loop restarts. Notes may ring on past the end,
    // but more than the longest tail means that the count of beats is wrong.
    if (music.seconds() < loop || music.seconds() > loop + LONGEST_TAIL) {
        throw std::runtime_error("it plays for " + std::to_string(music.seconds()) +
                                 " s, which does not fit its number of beats");
    }
    music.wrap(loop);
    // With the whole loop as its window, the loudness is the mean over all of the music.
    normalise(music, loop, MUSIC_LOUDNESS, MUSIC_PEAK);
    return studio.mp3(music);
}

toml::table readEffects(const Path& file) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw ContentError(file, "line " + std::to_string(error.source().begin.line), error.description());
    }
}

} // namespace

void bakeSound(Bakery& bakery) {
    const Key code = bakery.codeKey("sound");
    const Path effectsFile = bakery.source("sound/effects.toml");
    const toml::table effects = readEffects(effectsFile);
    for (const auto& [name, effect] : effects) {
        if (std::ranges::find(EFFECTS, name.str()) == std::end(EFFECTS)) {
            throw ContentError(effectsFile, name.str(), "the game has no such effect");
        }
    }

    // One index runs over both lists: 0 to 3 are the music, and 4 is the first effect.
    inParallel(std::size(MUSIC) + std::size(EFFECTS), [&](size_t index) {
        const bool isMusic = index < std::size(MUSIC);
        const std::string name = isMusic ? MUSIC[index] : EFFECTS[index - std::size(MUSIC)];
        const Path file = isMusic ? bakery.source("sound/" + name + ".abc") : effectsFile;
        try {
            if (isMusic) {
                const std::string abc = readFile(file);
                bakery.write("sound/" + name + ".mp3",
                             bakery.cached(Key(code).add(abc), [&] { return makeMusic(abc); }));
            } else if (const toml::table* effect = effects[name].as_table()) {
                // The key uses this effect's table written out afresh, so that edits to other
                // effects or to comments in the file do not change it.
                std::ostringstream source;
                source << *effect;
                bakery.write("sound/" + name + ".wav",
                             bakery.cached(Key(code).add(source.str()), [&] { return makeEffect(*effect); }));
            } else {
                throw std::runtime_error("the game plays this effect, but it is missing");
            }
        } catch (const std::runtime_error& error) {
            throw ContentError(file, name, error.what());
        }
    });
}

} // namespace bake
