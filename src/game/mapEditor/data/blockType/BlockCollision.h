#pragma once

#include <string>

namespace game {

/// A collision shape that a new chip of a kind starts with.
struct BlockCollision {
    std::string type;
    std::string posX;
    std::string posY;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace game
