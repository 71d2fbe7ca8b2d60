/*
 * Shows one received friend request and sends the player's answer to it. Each button calls its own
 * service with the request's id, and both replies meet in answered, which removes the row and
 * reloads the friends page. The row must have been given its data before a button is pressed,
 * because the handlers read the id from it.
 */
#include "game/view/ui/myhome/FriendWaitingItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/myhome/FriendPanel.h"
#include "game/view/ui/myhome/FriendTop.h"
#include "platform/display/Image.h"

namespace game {

FriendWaitingItem::FriendWaitingItem() {
    denyBt =
        addButton(LEFT_BUTTON_X, "FriendTopListBtReject", "CommonBtRed150x72", bind(this, &FriendWaitingItem::onDeny));
    okBt = addButton(RIGHT_BUTTON_X, "FriendTopListBtApproval", "CommonBtBlue150x72",
                     bind(this, &FriendWaitingItem::onOk));
}

void FriendWaitingItem::setData(const Ref<FriendData>& data) {
    // Kept for the handlers, which need requestId when a button is pressed later.
    friendData = data;
    setTestLine(testLine(data->friendId));
    setNameLine(*data);
    setCompletion(data->itemComplete, nullptr);
}

void FriendWaitingItem::onOk() {
    GameConfig::transmission->friendServiceAllowRequest(
        friendData->requestId, bind(this, &FriendWaitingItem::friendServiceAllowRequestResult));
}

void FriendWaitingItem::onDeny() {
    GameConfig::transmission->friendServiceDenyRequest(friendData->requestId,
                                                       bind(this, &FriendWaitingItem::friendServiceDenyRequestResult));
}

bool FriendWaitingItem::friendServiceAllowRequestResult(const ServiceResult& answer) {
    return answered(answer);
}

bool FriendWaitingItem::friendServiceDenyRequestResult(const ServiceResult& answer) {
    return answered(answer);
}

bool FriendWaitingItem::answered(const ServiceResult& answer) {
    // A refused answer leaves the row in place, so the player can press again.
    if (refused(answer)) {
        return false;
    }
    // The row holds its panel weakly; if the panel is gone there is nothing to remove. Nothing
    // after this block reads a member of the row.
    if (const auto panel = list.lock()) {
        panel->deleteData(this);
    }
    // Fetches the requests afresh, and true keeps the requests tab in front.
    PageManager::friendTop->loadPage(true);
    PageManager::waitWindow->wait(false);
    return true;
}

void FriendWaitingItem::dispose() {
    idText->dispose();
    nameText->dispose();
    lvLabel->dispose();
    lvText->dispose();
    percentText->dispose();
    percentMark->dispose();
    bookIcon->dispose();
    denyBt->dispose();
    okBt->dispose();
    FriendRow::dispose();
}

} // namespace game
