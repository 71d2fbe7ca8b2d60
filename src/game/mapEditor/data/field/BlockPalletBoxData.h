#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace game {

/// A chip's place on one of the editor's palettes.
struct BlockPalletBoxData {
    std::string blockId;
    int nowPalletId = 0;
    Point position;
    Point defaultPosition;
};

} // namespace game
