#pragma once

#include "game/model/datas/StarSymbolData.h"

#include <vector>

namespace game {

/// What the latest home check reported.
struct HomeData {
    std::vector<StarSymbolData> symbolBonus;
};

} // namespace game
