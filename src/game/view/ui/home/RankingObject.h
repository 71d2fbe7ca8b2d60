#pragma once

#include <string>

namespace game {

/// One player's entry in the friend ranking.
struct RankingObject {
    int rank = 0;
    std::string name;
    /// Whole percent of the picture book: `itemNum` of `itemNumAll`.
    int complete = 0;
    int itemNum = 0;
    int itemNumAll = 0;
    int id = 0;
};

} // namespace game
