#include "bake/Bakery.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: talvessa-bake PROJECT_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n";
        return 2;
    }
    try {
        bake::Bakery bakery(argv[1], argv[2], argv[3]);

        bakery.removeStale();
    } catch (const std::exception& error) {
        std::cerr << "talvessa-bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
