#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class EarthFriendNameLine;
class FriendInformation;

/// Tells that a friend request has gone out. It covers the node page until its OK.
class EarthFriendRequestComplete : public Sprite {
public:
    /// `stageX` and `stageY` are where the parent lies on the screen, so that the cover fills all of it.
    EarthFriendRequestComplete(Sprite* parent, double stageX, double stageY);

    void setData(const Ref<FriendInformation>& player);
    void onClosePage();

    Ref<FriendInformation> friendData;

private:
    Ref<EarthFriendNameLine> nameLine;
};

} // namespace game
