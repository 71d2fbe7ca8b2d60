/*
 * Sets the parts of one player's line in a row, each placed from the one before it. setData
 * therefore fills the texts and the number first and measures afterwards. centre uses the
 * resulting width and has to be called again after each setData that changes it.
 */
#include "game/view/ui/earth/gridInfo/EarthFriendNameLine.h"

#include "game/component/PartsManager.h"
#include "game/component/text/TextNumberBox.h"
#include "game/model/datas/FriendInformation.h"
#include "platform/base/Text.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr int NAME_UNITS = 5;
constexpr int SIZE = 32;
constexpr double LINE_Y = 34;

} // namespace

EarthFriendNameLine::EarthFriendNameLine(Sprite* parent, double x, double y) {
    PartsManager::place(parent, this, x, y);
    // Sits outside `line`, so its width plays no part in centring.
    idText = PartsManager::addTextBox(this, 0, 0, 400, 30, 28);
    line = PartsManager::addSprite(this, 0, LINE_Y);
    friendMark = PartsManager::addImage(line, 0, 0, "EarthTopIconFriend");
    nameText = PartsManager::addTextBox(line, 0, 2, 200, 40, SIZE);
    lvLabel = PartsManager::addTextBox(line, 0, 2, 60, 40, SIZE, GameConfig::COLOR_BLUE, "LV.");
    lvText = PartsManager::addTextBox(line, 0, 2, 80, 40, SIZE);
    bookIcon = PartsManager::addImage(line, 0, 0, "FriendTopPictureBookIcon");
    completeNum = make<TextNumberBox>(line, 0, 8);
    completeNum->set_scale(0.7);
    percentLabel = PartsManager::addTextBox(line, 0, 2, 40, 40, SIZE, GameConfig::COLOR_BLUE, "%");
}

void EarthFriendNameLine::setData(const FriendInformation& player, bool withMark, bool fixedName) {
    idText->set_text("playerId:" + std::to_string(player.id) + "(テスト用)");
    idText->set_visible(GameConfig::viewTestMode);
    friendMark->set_visible(withMark && player.isFriend);
    // The bracket opened here is closed after the level, as in "name（LV.12）".
    nameText->set_text(text::cut(player.name, NAME_UNITS) + "（");
    lvText->set_text(std::to_string(player.lv) + "）");
    completeNum->set_num(player.itemComplete);

    const double iconHeight = bookIcon->get_height();
    // A mark 40 wide would put the name at 46. The room is kept for a hidden mark only with
    // fixedName; otherwise the name starts at 0.
    nameText->set_x(fixedName || friendMark->get_visible() ? friendMark->get_width() + 6 : 0);
    PartsManager::placeAfter(lvLabel, nameText, 0);
    PartsManager::placeAfter(lvText, lvLabel, 0);
    PartsManager::placeAfter(bookIcon, lvText, 8);
    // Centred in a height of 40: an icon 30 high goes to y 5.
    bookIcon->set_y((40 - iconHeight) / 2);
    PartsManager::placeAfter(completeNum, bookIcon, 8);
    completeNum->set_y((40 - completeNum->get_height()) / 2);
    PartsManager::placeAfter(percentLabel, completeNum, 8);
}

void EarthFriendNameLine::centre(double width) {
    set_x((width - line->get_width()) / 2);
}

} // namespace game
