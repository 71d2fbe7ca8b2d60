/*
 * Supplies FriendPanel with rows for friend requests, giving each a weak reference to the panel so
 * that an answered row can have itself removed.
 */
#include "game/view/ui/myhome/FriendWaiting.h"

#include "game/view/ui/myhome/FriendWaitingItem.h"

namespace game {

Ref<ListItemBase> FriendWaiting::makeRow() {
    return make<FriendWaitingItem>();
}

void FriendWaiting::fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int /*index*/) {
    auto& item = static_cast<FriendWaitingItem&>(row);
    item.list = Weak<FriendPanel>(this);
    item.setData(friendData);
}

} // namespace game
