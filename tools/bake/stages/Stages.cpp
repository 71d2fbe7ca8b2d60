/*
 * Reads and checks all stage sources, then bakes them in parallel, so a bad source stops the run
 * before this code writes a resource. Each stage has a job for its own files, and one more job
 * makes the chip sheet and library that all stages share. Cache keys combine the code key with the
 * source files.
 */
#include "bake/stages/Stages.h"

#include "bake/stages/Background.h"
#include "bake/stages/MapFiles.h"
#include "bake/stages/StageChecks.h"

#include <algorithm>
#include <optional>

namespace bake {

namespace {

using namespace stages;

constexpr int STAGE_COUNT = 5;
constexpr int BACKGROUND_ASTC_BLOCK = 5;

std::vector<Stage> readStages(const Path& folder) {
    std::vector<Stage> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".toml") {
            all.push_back(Stage::parse(readFile(entry.path()), entry.path()));
            checkStage(all.back());
        }
    }
    // Directory order is unspecified. Sorting puts stage id at index id - 1 and gives the chips'
    // key and library the same stage order in each run.
    std::ranges::sort(all, {}, &Stage::id);
    for (int id = 1; id <= STAGE_COUNT; ++id) {
        // The size is tested before the index is used. Ids 1, 2, 2, 4, 5 fail at id 3.
        if (all.size() != STAGE_COUNT || all[id - 1].id != id) {
            throw ContentError(folder, "id", "there must be one source for each of the stages 1 to 5");
        }
    }
    return all;
}

Key sourceKey(const Stage& stage) {
    Key key = Key().addFiles(stage.file);
    for (const Path& file : Drawings::filesOf(stage)) {
        key.addFiles(file);
    }
    return key;
}

void bakeStage(Bakery& bakery, const Stage& stage, Key key) {
    const std::string name = "map/" + stage.name();
    bakery.write(name + "Node.csv", nodeFile(stage));
    bakery.write(name + "Enemy.csv", enemyFile(stage));
    bakery.write(name + "Map.amf", mapFile(stage));
    const auto paint = [&] { return paintBackground(stage, Drawings(stage)).astc(BACKGROUND_ASTC_BLOCK); };
    bakery.write(name + "BackImage.astc", bakery.cached(key.add(sourceKey(stage)).add("background"), paint));
}

void bakeChips(Bakery& bakery, const std::vector<Stage>& all, Key key) {
    for (const Stage& stage : all) {
        key.add(sourceKey(stage));
    }
    ChipLibrary library;
    std::optional<Bitmap> sheet;
    const auto drawOnce = [&] {
        // Both chip files need the filled and packed library, so whichever asks first does the
        // work, and a set sheet spares the other from repeating it.
        if (!sheet) {
            for (const Stage& stage : all) {
                library.addStage(stage, Drawings(stage));
            }
            sheet = library.pack();
        }
    };
    // add changes the key it is called on, so working on a copy keeps "sheet" out of the library's
    // key.
    bakery.write("map/ChipImage.png", bakery.cached(Key(key).add("sheet"), [&] {
        drawOnce();
        return sheet->png();
    }));
    bakery.write("map/ChipLib.amf", bakery.cached(Key(key).add("library"), [&] {
        drawOnce();
        return libraryFile(library);
    }));
}

} // namespace

void bakeStages(Bakery& bakery) {
    const std::vector<Stage> all = readStages(bakery.source("stages"));
    const Key code = bakery.codeKey("stages");
    // With five stages, jobs 0 to 4 bake stages 1 to 5 and job 5 the chips.
    inParallel(all.size() + 1, [&](size_t job) {
        if (job < all.size()) {
            bakeStage(bakery, all[job], code);
        } else {
            bakeChips(bakery, all, code);
        }
    });
}

} // namespace bake
