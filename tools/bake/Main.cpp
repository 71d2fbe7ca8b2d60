/*
 * Runs the whole bake from the command line: it reads three folders and an optional contact sheet
 * folder, then takes the steps one after another on a single Bakery. It returns 0 on success, 1
 * when a step throws and 2 for wrong arguments.
 */
#include "bake/Bakery.h"
#include "bake/animations/Animations.h"
#include "bake/master/Master.h"
#include "bake/pictures/Pictures.h"
#include "bake/sound/Sound.h"
#include "bake/stages/Stages.h"

#include <iostream>

int main(int argc, char** argv) {
    bake::PictureOptions pictures;
    bool isUnderstood = argc >= 4;
    for (int i = 4; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--contact-sheets" && i + 1 < argc) {
            pictures.contactSheets = argv[++i];
        } else {
            isUnderstood = false;
        }
    }
    if (!isUnderstood) {
        std::cerr << "usage: talvessa-bake PROJECT_FOLDER OUTPUT_FOLDER CACHE_FOLDER [--contact-sheets FOLDER]\n";
        return 2;
    }
    try {
        bake::Bakery bakery(argv[1], argv[2], argv[3]);
        bake::bakeMaster(bakery);
        bake::bakePictures(bakery, pictures);
        bake::bakeAnimations(bakery);
        bake::bakeSound(bakery);
        bake::bakeStages(bakery);

        // Must come last, when every step has noted its files. A failed bake skips it and deletes
        // nothing.
        bakery.removeStale();
    } catch (const std::exception& error) {
        std::cerr << "talvessa-bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
