#include "bake/sound/Studio.h"

#include <glib.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace bake::sound {
namespace {

constexpr const char* SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Takes over a text that GLib allocated.
std::string adopt(char* text) {
    const std::unique_ptr<char, decltype(&g_free)> owner(text, g_free);
    return text ? text : "";
}

} // namespace

Studio::Studio() : folder(adopt(g_dir_make_tmp("talvessa-sound-XXXXXX", nullptr))) {
    if (folder.empty()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Samples Studio::play(const std::string& abc) const {
    std::ofstream(folder / "tune.abc") << abc << '\n';
    // abc2midi reports a wrong note or a bar of the wrong length, and then carries on as if nothing had happened.
    const std::string report = run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (const size_t at = std::min(report.find("Error"), report.find("Warning")); at != std::string::npos) {
        throw std::runtime_error(report.substr(at, report.find('\n', at) - at));
    }
    if (!std::filesystem::exists(SOUND_BANK)) {
        throw std::runtime_error(std::string("the sound bank ") + SOUND_BANK + " is not installed");
    }
    // Loading the bank without a reset spares unpacking the piano, which every channel would otherwise start on and
    // which takes longer than the rest of the work. Only the drum channel gets no program from the tune.
    std::ofstream(folder / "synth.cfg") << "load " << SOUND_BANK << " 0\nselect 9 1 128 0\n";
    std::vector<std::string> command{"fluidsynth", "-niq", "-f", "synth.cfg", "-r", std::to_string(SAMPLE_RATE)};
    for (const char* setting : {"synth.default-soundfont=", "synth.dynamic-sample-loading=1", "synth.lock-memory=0",
                                "synth.gain=0.5", "synth.reverb.room-size=0.55", "player.reset-synth=0"}) {
        command.insert(command.end(), {"-o", setting});
    }
    command.insert(command.end(), {"-T", "raw", "-O", "float", "-F", "tune.raw", "tune.mid"});
    run(command);
    return Samples::fromRaw(readFile(folder / "tune.raw"));
}

Samples Studio::synthesise(const std::string& effects) const {
    // -R makes the noise the same in every bake.
    std::vector<std::string> command{
        "sox", "-R", "-r", std::to_string(SAMPLE_RATE), "-n", "-c", std::to_string(CHANNELS), "synth.f32"};
    std::istringstream words(effects);
    for (std::string word; words >> word;) {
        command.push_back(word);
    }
    run(command);
    return Samples::fromRaw(readFile(folder / "synth.f32"));
}

std::string Studio::mp3(const Samples& samples) const {
    std::ofstream(folder / "music.wav", std::ios::binary) << samples.wav();
    // Writing to a file lets lame record the encoder's padding, which a player then skips when it loops.
    run({"lame", "--quiet", "--noreplaygain", "-q", "5", "-b", "128", "music.wav", "music.mp3"});
    return readFile(folder / "music.mp3");
}

std::string Studio::run(const std::vector<std::string>& command) const {
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (auto& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                      &errors, &status, nullptr)) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    const std::string printed = adopt(output) + adopt(errors);
    if (status != 0) {
        throw std::runtime_error(command[0] + " failed: " + printed.substr(0, printed.find("\n\n")));
    }
    return printed;
}

} // namespace bake::sound
