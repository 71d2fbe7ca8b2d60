#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace game::slider {

/// The frame pictures that a slider is drawn with.
struct FrameObject {
    int x = 25;
    int y = 16;
    Rectangle scale9Grid{20, 20, 10, 10};
    std::string frameName = "CommonFrameBlueR10";
};

} // namespace game::slider
