/*
 * Shows a friend and handles parting and visiting. Parting runs in steps: the friends page asks
 * for confirmation, removeFriend sends the request, and only an accepted answer drops the friend
 * from the page and the row from its panel. Visiting hands the friend to the home page before
 * leaving the friends page.
 */
#include "game/view/ui/myhome/FriendListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/myhome/FriendPanel.h"
#include "game/view/ui/myhome/FriendTop.h"
#include "game/view/ui/myhome/MyHomeTop.h"

namespace game {

FriendListItem::FriendListItem() {
    removeBt =
        addButton(LEFT_BUTTON_X, "FriendTopListBtRelease", "CommonBtRed150x72", bind(this, &FriendListItem::onRemove));
    visitBt =
        addButton(RIGHT_BUTTON_X, "FriendTopListBtVisit", "CommonBtBlue150x72", bind(this, &FriendListItem::onVisit));
}

void FriendListItem::setData(const Ref<FriendData>& data, int num) {
    friendData = data;
    // Rows count from zero but read from one: num 0 with id 7 gives "1 playerId:7(テスト用)".
    setTestLine(std::to_string(num + 1) + " " + testLine(data->friendId));
    setNameLine(*data);
    setCompletion(completion(data->itemNum), nullptr);
}

void FriendListItem::onRemove() {
    PageManager::friendTop->removeFriend(friendData->name, bind(this, &FriendListItem::removeFriend));
}

void FriendListItem::removeFriend() {
    GameConfig::transmission->friendServiceDeleteFriend(friendData->friendId,
                                                        bind(this, &FriendListItem::friendServiceDeleteFriendResult));
}

bool FriendListItem::friendServiceDeleteFriendResult(const ServiceResult& answer) {
    // On a refusal the friend and the row both stay as they are.
    if (refused(answer)) {
        return false;
    }
    PageManager::friendTop->forgetFriend(friendData);
    if (const auto panel = list.lock()) {
        // This disposes the row itself, so nothing below may use its fields.
        panel->deleteData(this);
    }
    PageManager::waitWindow->wait(false);
    return true;
}

void FriendListItem::onVisit() {
    PageManager::myHome->setFriendData(friendData);
    PageManager::friendTop->onBackPage();
}

} // namespace game
