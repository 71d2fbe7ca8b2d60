#pragma once

#include <string>

namespace game {

/// A look that the chips of a kind must have, and its number of frames.
struct BlockState {
    std::string name;
    std::string nameJp;
    unsigned frame = 0;
};

} // namespace game
