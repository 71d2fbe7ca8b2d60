#pragma once

#include <vector>

namespace game {

/// An enemy of the active stage. The calls of a catch name it by its position in the stage's list, not by `id`.
struct EnemyInformation {
    int id = 0;
    int type = 0;
    int node = 0;
    /// Empty when the server sent none that can be read; such an enemy stays off the field.
    std::vector<int> route;
};

} // namespace game
