#pragma once

#include "game/Prelude.h"

namespace game {

/// Another player as the friend screens and the friends' homes show them.
class FriendData : public Object {
public:
    /// Takes a row of the list of friends' homes.
    void setHomeData(const Value& row);

    int friendId = 0;
    std::string name;
    int lv = 0;
    int itemNum = 0;
    int itemNumAll = 0;
    /// Percent of all items collected.
    int itemComplete = 0;
    /// 1 while the bonus of their home can be collected.
    int homeBonus = 0;
    /// The star symbol items that they have restored.
    std::vector<int> symbol;
    /// The position in the list of friends' homes.
    int id = 0;
    int requestId = 0;
    /// The stage that they are exploring.
    int stageId = 0;
};

} // namespace game
