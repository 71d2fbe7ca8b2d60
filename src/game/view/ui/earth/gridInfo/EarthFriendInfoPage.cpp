/*
 * Switches between the list of players and the details of one, with one of them visible at a time.
 * A row's button leads to setDetail, and the back button of the detail to changeList.
 */
#include "game/view/ui/earth/gridInfo/EarthFriendInfoPage.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoListItem.h"

namespace game {

EarthFriendInfoPage::EarthFriendInfoPage(Sprite* parent, double x, double y) : Page("EarthFriendInfoPage") {
    PartsManager::place(parent, this, x, y);
    init();
    scrollPanel = make<ListScrollPanel>(this, 0, 20, 670, 700);
    detail = make<EarthFriendInfoDetail>(this);
    detail->set_visible(false);
    // Published for use elsewhere; a page made later replaces this entry.
    PageManager::earthFriendInfoDetail = detail;
}

void EarthFriendInfoPage::setData(const std::vector<Ref<FriendInformation>>& players) {
    // The lambda refers to `players`, so it is valid only during this call.
    scrollPanel->fill(players.size(), [&](int index) {
        const auto row = make<EarthFriendInfoListItem>();
        row->list = this;
        row->setData(players[index]);
        return row;
    });
    scrollPanel->fastOpen();
    // Otherwise the detail of an earlier player could stay open over the new list.
    changeList();
}

void EarthFriendInfoPage::setDetail(const Ref<FriendInformation>& player) {
    // Filled before it is shown, so the previous player does not appear.
    detail->setData(player);
    scrollPanel->set_visible(false);
    detail->set_visible(true);
}

void EarthFriendInfoPage::changeList() {
    scrollPanel->set_visible(true);
    detail->set_visible(false);
}

void EarthFriendInfoPage::clearItems() {
    scrollPanel->clearItems();
}

} // namespace game
