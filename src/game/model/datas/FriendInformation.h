#pragma once

#include "game/Prelude.h"
#include "platform/base/Value.h"

namespace game {

/// Another player on the stage. A synchronisation names and places them; the node's details bring the rest.
class FriendInformation : public Object {
public:
    /// Takes a row of the node's `playerDetails`.
    void setData(const Value& row);

    int id = 0;
    int node = 0;
    std::string name;
    bool isFriend = false;
    /// The field's friend unit that shows this player.
    int instanceId = 0;

    int lv = 0;
    int openStageStatusLevel = 0;
    /// Percent of all items collected.
    int itemComplete = 0;
    /// The rucksack's rows, as `MasterManager::convertBaseData` takes them, and its two capacities.
    Value itemTrunkList;
    Value cardTrunkList;
    int itemTrunkNum = 0;
    int cardTrunkNum = 0;
    /// A friend request, or a request for a present, has already been sent.
    bool isRequestFriend = false;
    bool isPresentRequest = false;
};

} // namespace game
