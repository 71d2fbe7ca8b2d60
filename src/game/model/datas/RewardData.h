#pragma once

namespace game {

/// One thing that a mail gives.
struct RewardData {
    /// One of the `RewardType` codes.
    int type = 0;
    /// The item, tool, card or recipe; unused for coins and gems.
    int contentId = 0;
    int num = 0;
};

} // namespace game
