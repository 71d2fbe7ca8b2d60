#pragma once

#include <string>

namespace game {

/// An item that a recipe needs, and how many of it.
struct MaterialData {
    int id = 0;
    int num = 0;
    std::string name;
};

} // namespace game
