#pragma once

#include "game/view/ui/myhome/FriendRow.h"

namespace game {

class ServiceResult;

/// A friend request received, with the buttons to refuse and to accept it.
class FriendWaitingItem : public FriendRow {
public:
    FriendWaitingItem();

    void setData(const Ref<FriendData>& friendData);
    void dispose() override;

    Ref<SimpleButton> denyBt;
    Ref<SimpleButton> okBt;

private:
    void onOk();
    void onDeny();
    bool friendServiceAllowRequestResult(const ServiceResult& answer);
    bool friendServiceDenyRequestResult(const ServiceResult& answer);
    bool answered(const ServiceResult& answer);
};

} // namespace game
