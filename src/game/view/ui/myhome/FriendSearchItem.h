#pragma once

#include "game/view/ui/myhome/FriendRow.h"

namespace game {

class ServiceResult;

/// A player found by name, with the button to ask for their friendship. The button works once a filling.
class FriendSearchItem : public FriendRow {
public:
    FriendSearchItem();

    void setData(const Ref<FriendData>& friendData);

    Ref<TextBox> stageText;
    Ref<TextBox> message01Text;
    Ref<TextBox> message02Text;
    Ref<SimpleButton> requestBt;

private:
    void onRequest();
    bool friendServiceSendFriendRequestResult(const ServiceResult& answer);
};

} // namespace game
