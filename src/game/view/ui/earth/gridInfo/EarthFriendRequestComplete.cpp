/*
 * A notice over the whole screen that is built once, hidden, and reused. The caller fills it with
 * setData and then makes it visible; OK only hides it again.
 */
#include "game/view/ui/earth/gridInfo/EarthFriendRequestComplete.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendInformation.h"
#include "game/view/ui/earth/gridInfo/EarthFriendNameLine.h"
#include "platform/display/Quad.h"

namespace game {

namespace {

constexpr double BOX_WIDTH = 600;
constexpr double BOX_HEIGHT = 320;

} // namespace

EarthFriendRequestComplete::EarthFriendRequestComplete(Sprite* parent, double stageX, double stageY) {
    PartsManager::place(parent, this, 0, 0);
    set_touchable(true);
    const auto cover = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x0A232D);
    cover->set_alpha(0.8);
    // Undoes the parent's offset: with a parent at (25, 300), the cover starts at (-25, -300), the
    // corner of the screen.
    PartsManager::place(this, cover, -stageX, -stageY);
    // Centred on the screen rather than in the parent. On a stage 720 wide and a parent at 25, x
    // is (720 - 600) / 2 - 25 = 35.
    const auto box = PartsManager::addSprite(this, (GameConfig::stageWidth - BOX_WIDTH) / 2 - stageX,
                                             (GameConfig::stageHeight - BOX_HEIGHT) / 2 - stageY, true, true);
    PartsManager::add9ScaleFrame(box, 0, 0, BOX_WIDTH, BOX_HEIGHT, "CommonFrameBlue");
    nameLine = make<EarthFriendNameLine>(box, 0, 20);
    PartsManager::addTextBox(box, 0, 130, BOX_WIDTH, 44, 38, GameConfig::COLOR_DEFAULT, "フレンド申請を送りました",
                             true);
    make<SimpleButton>(box, (BOX_WIDTH - 150) / 2, BOX_HEIGHT - 100, "CommonBtOk", "CommonBtGreen150x72",
                       bind(this, &EarthFriendRequestComplete::onClosePage));
    set_visible(false);
}

void EarthFriendRequestComplete::setData(const Ref<FriendInformation>& player) {
    friendData = player;
    // No friend mark here, as the request has only just been sent.
    nameLine->setData(*player, false);
    // Needed after every setData, because the width follows the name and the level.
    nameLine->centre(BOX_WIDTH);
}

void EarthFriendRequestComplete::onClosePage() {
    set_visible(false);
}

} // namespace game
