#pragma once

namespace game {

/// The server's codes for what a quest or a mail gives.
struct RewardType {
    static constexpr int COINS = 1;
    static constexpr int ITEM = 2;
    static constexpr int TOOL = 3;
    static constexpr int GEMS = 4;
    static constexpr int CARD = 5;
    static constexpr int RECIPE = 6;
};

} // namespace game
