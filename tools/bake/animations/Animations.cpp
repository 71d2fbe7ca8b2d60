/*
 * Bakes every animation in a fixed table from XML to Lottie JSON, in parallel, and checks each
 * scene against what the table asks of it. On a cache miss a scene is read with the shared
 * libraries, checked and converted; on a hit the stored JSON is written straight away. Any fault
 * stops the bake with an error that names the file.
 */
#include "bake/animations/Animations.h"

#include "bake/animations/Lottie.h"
#include "bake/animations/SceneReader.h"

#include <sstream>

namespace bake {
namespace {

using animations::Scene;
using animations::Sequence;

/// What the game expects of an animation. It waits for sequences to end, so a missing one would hang it.
struct Expected {
    const char* name;
    /// Separated by spaces. The first must come first: it is played from frame 1.
    const char* sequences = "start";
    // Holds for each sequence named above: with 12, one of 11 frames fails.
    int leastFrames = 2;
};

/// Ten frames of lead-in, a loop, and the end frame that a loop never shows.
constexpr int LEAD_IN_AND_LOOP = 12;

// An empty list of sequences asks only that the source exists and can be converted. The table lies
// in the folder that codeKey digests, so changing it has every animation baked and checked again.
constexpr Expected EXPECTED[] = {
    {"FriendBonus"},
    {"LevelUp", "start kira"},
    {"SoraLevelUp", "start kira"},
    {"Character",
     "ComFrontNomal_01 ComRearNomal_01 ComFrontSearch_01 ComFrontRaid_01 ComRearRaid_01 ComFrontLost_01 ComRearLost_01 "
     "ComFrontOter_01 "
     "CatFrontNomal_01 CatRearNomal_01 CatFrontRaid_01 CatRearRaid_01 CatFrontGet_01 "
     "RedCatFrontNomal_01 RedCatRearNomal_01 RedCatFrontRaid_01 RedCatRearRaid_01 RedCatFrontGet_01",
     LEAD_IN_AND_LOOP},
    {"Exclamation"},
    {"Raid", "raid", 15},
    {"SearchA"},
    {"SearchB"},
    {"SearchC"},
    {"CardA"},
    {"CardB", "start", LEAD_IN_AND_LOOP},
    {"CardC", "start", LEAD_IN_AND_LOOP},
    {"CardD", "start", LEAD_IN_AND_LOOP},
    {"Barrier", ""},
    {"Return", "start launch"},
    {"Departure", "start landing end"},
    {"Launch", "Ignition Ship_anm entry back reverseIgnition"},
    {"EarthStart", "start endStart"},
    {"Tap", ""},
    {"God", "Sleep SleepBonus Wake"},
    {"Roulette01"},
    {"Roulette02"},
    {"Roulette03"},
    {"Roulette04"},
    {"Effect01"},
    {"Effect02"},
    {"Effect03"},
    {"Effect04"},
    {"Effect05"},
    {"Effect06"},
    {"Title01", "movie", 154},
};

// Stops at the first fault. Sequences that the scene has beyond the expected ones are let through.
void check(const Scene& scene, const Expected& expected, const Path& file) {
    std::istringstream names(expected.sequences);
    bool isFirst = true;
    for (std::string name; names >> name; isFirst = false) {
        const auto found = std::ranges::find(scene.sequences, name, &Sequence::name);
        if (found == scene.sequences.end()) {
            throw ContentError(file, name, "the game plays this sequence, but it is missing");
        }
        if (isFirst && found != scene.sequences.begin()) {
            throw ContentError(file, name, "this sequence must be the first");
        }
        if (found->frames < expected.leastFrames) {
            throw ContentError(file, name,
                               "this sequence needs at least " + std::to_string(expected.leastFrames) + " frames");
        }
    }
}

} // namespace

void bakeAnimations(Bakery& bakery) {
    std::vector<Path> libraries;
    for (const char* folder : {"art/cast", "animations/parts"}) {
        for (const auto& entry : std::filesystem::directory_iterator(bakery.source(folder))) {
            libraries.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order, while a key depends on the order of its parts;
    // unsorted, unchanged libraries could miss the cache.
    std::ranges::sort(libraries);
    // Holds all the libraries, so a change in one of them bakes every animation again.
    Key shared = bakery.codeKey("animations");
    for (const auto& library : libraries) {
        shared.addFiles(library);
    }

    inParallel(std::size(EXPECTED), [&](size_t index) {
        const std::string name = EXPECTED[index].name;
        const Path file = bakery.source("animations/" + name + ".xml");
        if (!std::filesystem::exists(file)) {
            throw ContentError(file, name, "the game plays this animation, but it has no source");
        }
        // Runs only on a cache miss. A scene that fails here throws before anything is stored, so
        // its fault shows up again in the next bake.
        const auto make = [&] {
            const Scene scene = animations::readScene(file, libraries);
            check(scene, EXPECTED[index], file);
            try {
                return animations::toLottie(scene);
            } catch (const std::invalid_argument& error) {
                // The converter does not know the file, so it is added to the message here.
                throw ContentError(file, name, error.what());
            }
        };
        // Each thread extends its own copy of the shared key. The name goes in separately, because
        // addFiles digests only the contents of a single file.
        bakery.write("animation/" + name + ".json", bakery.cached(Key(shared).add(name).addFiles(file), make));
    });
}

} // namespace bake
