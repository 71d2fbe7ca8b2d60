/*
 * Shows a found player on two lines, with name, level and completion on the first and the current
 * place on the second, and sends a friend request on a tap. The place comes from looking up the
 * player's stage in the stage master. Rows are reused between searches, so each fill has to reset
 * everything an earlier player may have changed.
 */
#include "game/view/ui/myhome/FriendSearchItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"

namespace game {

namespace {

/// A player who is at home is shown on the home planet.
constexpr std::string_view HOME_PLANET = "『duza星";

} // namespace

FriendSearchItem::FriendSearchItem() {
    stageText = PartsManager::addTextBox(textLayer, 10, LINE2_Y, 300, 40, 38);
    message01Text = PartsManager::addTextBox(textLayer, 0, LINE2_Y, 160, 40, 38, GameConfig::COLOR_BLUE, "探索中！");
    message02Text = PartsManager::addTextBox(textLayer, 0, LINE2_Y, 40, 40, 38, GameConfig::COLOR_DEFAULT, "』");
    requestBt = addButton(RIGHT_BUTTON_X, "FriendTopListBtRequest", "CommonBtBlue150x72",
                          bind(this, &FriendSearchItem::onRequest));
}

void FriendSearchItem::setData(const Ref<FriendData>& data) {
    friendData = data;
    setTestLine(testLine(data->friendId));
    // The name line is written first, as the argument, and its last piece tells setCompletion
    // where to continue.
    setCompletion(completion(data->itemNum), setNameLine(*data));
    // A reused row may still have its button disabled from a request to the previous player.
    requestBt->set_isEnabled(true);

    // A stage id that the master does not hold gives null, which counts as being at home.
    const auto stage = GameConfig::master->stageMaster.map.get(data->stageId);
    message01Text->set_visible(stage != nullptr);
    stageText->set_text(stage ? "『" + stage->name : std::string(HOME_PLANET));
    // The closing bracket follows the last visible piece: a stage named A reads "『A探索中！』", while
    // at home it directly follows the planet's name.
    if (stage) {
        PartsManager::placeAfter(message01Text, stageText, 0);
        PartsManager::placeAfter(message02Text, message01Text, 0);
    } else {
        PartsManager::placeAfter(message02Text, stageText, 0);
    }
}

void FriendSearchItem::onRequest() {
    // Disabled before sending, so a second tap cannot repeat the request; it stays disabled after
    // the answer, even a refusal, until the next fill.
    requestBt->set_isEnabled(false);
    GameConfig::transmission->friendServiceSendFriendRequest(
        friendData->friendId, bind(this, &FriendSearchItem::friendServiceSendFriendRequestResult));
}

bool FriendSearchItem::friendServiceSendFriendRequestResult(const ServiceResult& answer) {
    // The wait ends for either outcome, before a refusal raises its alert.
    PageManager::waitWindow->wait(false);
    return !refused(answer);
}

} // namespace game
