#pragma once

#include "game/Prelude.h"

namespace game {

class FieldBlockData;

/// What lies in one box of the editor's collision grid.
struct FieldCollisionBoxData {
    std::vector<Ref<FieldBlockData>> blocks;
    std::vector<Ref<FieldBlockData>> accessories;
};

} // namespace game
