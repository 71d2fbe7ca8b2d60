#pragma once

#include "game/view/ui/myhome/FriendPanel.h"

namespace game {

/// The friend requests that the player has received.
class FriendWaiting : public FriendPanel {
public:
    static constexpr int HEIGHT = 824;

    explicit FriendWaiting(std::string name) : FriendPanel(std::move(name), HEIGHT) {}

protected:
    Ref<ListItemBase> makeRow() override;
    void fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int index) override;
};

} // namespace game
