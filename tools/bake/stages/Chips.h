#pragma once

#include "bake/stages/Drawings.h"

namespace bake::stages {

/// One picture of the chip sheet.
struct ChipImage {
    std::string name;
    Bitmap bitmap;
    /// From the place that the game gives a picture of this size on its cell.
    Point offset;
    /// Its top-left corner on the sheet, once it is packed.
    int x = 0;
    int y = 0;
};

/// One look of a block: the names of its images, bottom to top, at rest and when it is highlighted.
struct ChipState {
    std::string id;
    std::vector<std::string> normal;
    std::vector<std::string> highlighted;
};

struct Chip {
    std::string name;
    std::string blockType;
    std::vector<ChipState> states;
};

/// The blocks of all the stages, and the pictures that they are made of.
struct ChipLibrary {
    std::vector<Chip> chips;
    std::vector<ChipImage> images;

    void addStage(const Stage& stage, const Drawings& drawings);
    /// Gives every image its place, and returns the sheet.
    Bitmap pack();
};

std::string chipName(const Stage& stage, Kind kind);

} // namespace bake::stages
