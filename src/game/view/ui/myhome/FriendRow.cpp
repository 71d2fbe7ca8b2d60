/*
 * Builds the pieces that friend rows share and lays them out as running text. Text, icon and
 * button layers start at the same inset, so a position in one holds in the others. Each piece is
 * placed by the width of the one before it, so its text must be written before the next piece is
 * placed. Subclasses call the line helpers when they are filled and use refused to deal with a
 * failed answer.
 */
#include "game/view/ui/myhome/FriendRow.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/FriendData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/ServiceResult.h"
#include "platform/base/Text.h"

namespace game {

namespace {

/// Inside the row, where its pieces begin.
constexpr double INSET_X = 25;
constexpr double INSET_Y = 15;
constexpr int TEXT_SIZE = 38;

} // namespace

FriendRow::FriendRow() : ListItemBase(WIDTH, HEIGHT, FrameObject::square()) {
    // A row answers only through its own buttons.
    frameBt->set_touchable(false);
    textLayer = PartsManager::addSprite(textSp, INSET_X, INSET_Y);
    iconLayer = PartsManager::addSprite(iconSp, INSET_X, INSET_Y);
    buttonLayer = PartsManager::addSprite(buttonSp, INSET_X, INSET_Y, true, true);

    idText = PartsManager::addTextBox(textLayer, 10, -12, 400, 30, 28);
    nameText = PartsManager::addTextBox(textLayer, 10, LINE1_Y, 200, 40, TEXT_SIZE);
    lvLabel = PartsManager::addTextBox(textLayer, 0, LINE1_Y, 60, 40, TEXT_SIZE, GameConfig::COLOR_BLUE, "LV.");
    // The pieces created at x 0 get their real place when a line is written.
    lvText = PartsManager::addTextBox(textLayer, 0, LINE1_Y, 80, 40, TEXT_SIZE);
    bookIcon = PartsManager::addImage(iconLayer, 10, LINE2_Y, "FriendTopPictureBookIcon");
    percentText = PartsManager::addTextBox(textLayer, 0, LINE2_Y, 80, 40, TEXT_SIZE);
    percentMark = PartsManager::addTextBox(textLayer, 0, LINE2_Y, 40, 40, TEXT_SIZE, GameConfig::COLOR_BLUE, "%");
}

int FriendRow::completion(int itemNum) {
    // The divisor is the size of the item master, the same for every player: 45 items out of 200
    // show as 22.
    return Utility::percentage(itemNum, static_cast<int>(GameConfig::master->itemMaster.list.size()));
}

void FriendRow::setTestLine(const std::string& line) {
    idText->set_visible(GameConfig::viewTestMode);
    idText->set_text(GameConfig::viewTestMode ? line : "");
}

// The brackets are split over two pieces, the opening one after the name and the closing one after
// the level: "あい" at level 12 reads "あい（LV.12）". The last piece is returned so that a caller can
// continue the same line.
TextBox* FriendRow::setNameLine(const FriendData& data) {
    nameText->set_text(text::cut(data.name, NAME_UNITS) + "（");
    PartsManager::placeAfter(lvLabel, nameText, 0);
    lvText->set_text(std::to_string(data.lv) + "）");
    PartsManager::placeAfter(lvText, lvLabel, 0);
    return lvText;
}

void FriendRow::setCompletion(int percent, const DisplayObject* before) {
    // With a piece at x 200 that is 50 wide, the book goes to x 254 on that piece's line.
    if (before != nullptr) {
        // The icon lies in its own layer, which has the same origin as the text layer.
        bookIcon->moveTo(before->get_x() + before->get_width() + 4, before->get_y());
    } else {
        bookIcon->moveTo(10, LINE2_Y);
    }
    // The book may stand on either line, so the number and the mark take their height from it.
    percentText->set_y(bookIcon->get_y());
    percentMark->set_y(bookIcon->get_y());
    percentText->set_text(std::to_string(percent));
    PartsManager::placeAfter(percentText, bookIcon, 4);
    PartsManager::placeAfter(percentMark, percentText, 0);
}

std::string FriendRow::testLine(int friendId) {
    return "playerId:" + std::to_string(friendId) + "(テスト用)";
}

// True means the answer failed and the alert is already up, so a caller has only to stop and
// report failure to the queue.
bool FriendRow::refused(const ServiceResult& answer) {
    if (answer.succeeded()) {
        return false;
    }
    GameConfig::gameLogic->alert(answer.get_error());
    return true;
}

Ref<SimpleButton> FriendRow::addButton(double x, std::string_view icon, std::string_view back, const Listener& onTap) {
    return make<SimpleButton>(buttonLayer, x, 22, icon, back, onTap);
}

} // namespace game
