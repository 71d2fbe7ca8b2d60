#pragma once

#include "game/view/ui/myhome/FriendRow.h"

namespace game {

class ServiceResult;

/// A friend, with the buttons to part from them and to visit their home.
class FriendListItem : public FriendRow {
public:
    FriendListItem();

    /// `num` is the row's place in the list.
    void setData(const Ref<FriendData>& friendData, int num = 0);
    /// The removal has been confirmed.
    void removeFriend();

    Ref<SimpleButton> removeBt;
    Ref<SimpleButton> visitBt;

private:
    void onRemove();
    void onVisit();
    bool friendServiceDeleteFriendResult(const ServiceResult& answer);
};

} // namespace game
