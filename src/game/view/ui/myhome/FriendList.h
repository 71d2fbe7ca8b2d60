#pragma once

#include "game/view/ui/myhome/FriendPanel.h"

namespace game {

/// The player's friends, as the player's home last loaded them.
class FriendList : public FriendPanel {
public:
    static constexpr int HEIGHT = 824;

    explicit FriendList(std::string name) : FriendPanel(std::move(name), HEIGHT) {}

protected:
    Ref<ListItemBase> makeRow() override;
    void fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int index) override;
};

} // namespace game
