#pragma once

#include "game/Prelude.h"

namespace game {

class FriendInformation;

/// The latest synchronisation on Earth.
class SyncData : public Object {
public:
    /// Also sets the player's stamina clock by the answer's server time.
    void setData(const Value& answer);

    int stamina_now = 0;
    int nextRecoveryStaminaSec = 0;
    /// The other players by slot; a slot may be empty.
    std::vector<Ref<FriendInformation>> friend_nodes;
};

} // namespace game
