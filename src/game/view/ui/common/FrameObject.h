#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace game {

/// The frame of a list row: its offset in the row, and the pictures that it is cut from.
struct FrameObject {
    /// The square-cornered frame of letters, players and cards.
    static FrameObject square() { return {25, 14, {10, 10, 10, 10}, "CommonFrameBlue"}; }

    int x = 25;
    int y = 16;
    Rectangle scale9Grid{20, 20, 10, 10};
    std::string frameName = "CommonFrameBlueR10";
};

} // namespace game
