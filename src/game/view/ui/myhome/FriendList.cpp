/*
 * Supplies the friend rows for the shared panel and links each one weakly to it, so that a row can
 * later ask for its own removal.
 */
#include "game/view/ui/myhome/FriendList.h"

#include "game/view/ui/myhome/FriendListItem.h"

namespace game {

Ref<ListItemBase> FriendList::makeRow() {
    return make<FriendListItem>();
}

void FriendList::fillRow(ListItemBase& row, const Ref<FriendData>& friendData, int index) {
    auto& item = static_cast<FriendListItem&>(row);
    item.list = Weak<FriendPanel>(this);
    item.setData(friendData, index);
}

} // namespace game
