/*
 * A row with a player's name line and a button that hands the kept player to the page. Whoever
 * makes the row must set `list`, or the button does nothing.
 */
#include "game/view/ui/earth/gridInfo/EarthFriendInfoListItem.h"

#include "game/component/button/SimpleButton.h"
#include "game/model/datas/FriendInformation.h"
#include "game/view/ui/common/ListToggleButton.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoPage.h"
#include "game/view/ui/earth/gridInfo/EarthFriendNameLine.h"

namespace game {

namespace {

FrameObject rowFrame() {
    FrameObject frame = FrameObject::square();
    frame.y = 16;
    return frame;
}

} // namespace

EarthFriendInfoListItem::EarthFriendInfoListItem() : ListItemBase(620, 134, rowFrame()) {
    frameBt->set_touchable(false);
    nameLine = make<EarthFriendNameLine>(textSp, 50, 30);
    make<SimpleButton>(buttonSp, 475, 47, "EarthBtDetail", "CommonBtBlue150x72",
                       bind(this, &EarthFriendInfoListItem::onDetail));
}

void EarthFriendInfoListItem::setData(const Ref<FriendInformation>& player) {
    friendData = player;
    // The fixed name position keeps the names of friends and strangers in one column.
    nameLine->setData(*player, true, true);
}

void EarthFriendInfoListItem::onDetail() {
    // The link is weak because the page holds the rows through its panel; a strong one would close
    // a cycle.
    if (const Ref<EarthFriendInfoPage> page = list.lock()) {
        page->setDetail(friendData);
    }
}

} // namespace game
