/*
 * Runs the friends page, which puts three panels from PageManager behind one tab bar and shows one
 * of them at a time. Loading asks the server for the received requests; the answer fills the
 * waiting panel, while the friend list is drawn from the data that MyHomeTop has already loaded.
 * Friends parted from are remembered in removedFriends and filtered out of that list until the
 * home builds its list again. The panels are opened in loadPage and closed in pageEnd.
 */
#include "game/view/ui/myhome/FriendTop.h"

#include "game/component/CommonPage.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/FriendData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/myhome/FriendList.h"
#include "game/view/ui/myhome/FriendRemoveDialog.h"
#include "game/view/ui/myhome/FriendSearch.h"
#include "game/view/ui/myhome/FriendWaiting.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

namespace {

constexpr double TAB_X = 25;
constexpr double TAB_Y = 275;
// Serves as both step and width, so the tabs touch: they start at 0, 140 and 280 from the bar's
// left edge.
constexpr int TAB_PITCH = 140;
constexpr double FRAME_Y = 321;
constexpr double FRAME_HEIGHT = 824;
constexpr double DIALOG_Y = 450;

} // namespace

void FriendTop::init() {
    PageSubBase::init();
    labelArea = CommonPage::addTitle(this, "FriendTopLabelTitle");
    labelArea->set_touchable(true);
    CommonPage::addLine(labelArea, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    CommonPage::addFrame(this, FRAME_Y, FRAME_HEIGHT);

    tabBar = make<TabBar>(this, TAB_X, TAB_Y, bind(this, &FriendTop::changeTab));
    // The entries stand in the order of LIST_TAB, WAITING_TAB and SEARCH_TAB, the numbers that
    // changeTab compares with.
    tabBar->setItem({{0, TAB_PITCH, "FriendTopTabBtList"},
                     {TAB_PITCH, TAB_PITCH, "FriendTopTabBtApproval"},
                     {2 * TAB_PITCH, TAB_PITCH, "FriendSearchBtSearch"}});
    tabBar->selected(LIST_TAB);

    for (const Ref<Page>& panel : std::initializer_list<Ref<Page>>{PageManager::friendList, PageManager::friendWaiting,
                                                                   PageManager::friendSearch}) {
        addChild(panel);
        // Matches the tab selected above, so that just the friend list is visible at first.
        panel->set_visible(panel == PageManager::friendList);
    }

    // The back button belongs to the title strip, which then lies in front.
    backBt = CommonPage::addBackButton(labelArea, bind(this, &FriendTop::onBackPage),
                                       CommonPage::BUTTON_Y - CommonPage::STRIP_Y);
    addChild(labelArea);

    // Added after the title strip, so the dark sheet covers the strip and its back button too. The
    // dialog is made last and receives the sheet.
    blackBoard = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x0A232D);
    blackBoard->set_alpha(0.8);
    blackBoard->set_visible(false);
    addChild(blackBoard);
    friendRemoveDialog =
        make<FriendRemoveDialog>(this, (GameConfig::stageWidth - DialogBase::WIDTH) / 2, DIALOG_Y, blackBoard);
}

void FriendTop::loadPage(bool relord) {
    if (!initFlag) {
        init();
    }
    GameConfig::transmission->friendServiceGetFriendData(bind(this, &FriendTop::friendServiceGetFriendDataResult));
    PageManager::friendList->open();
    PageManager::friendSearch->open();
    PageManager::friendWaiting->open();
    // A row that has just been answered reloads with true, which leaves the player on the requests
    // tab. Otherwise the bar's mark and the panels' visibility are both set back to the list.
    if (!relord) {
        tabBar->selected(LIST_TAB);
        changeTab(LIST_TAB);
    }
}

void FriendTop::pageStart() {
    // onBackPage hides the button, so it must be made visible again before it fades in from
    // nothing.
    backBt->set_visible(true);
    backBt->set_alpha(0);
    Tween::to(backBt, {{Property::ALPHA, 1}}, 0.5, Ease::QUAD_OUT)->play();
}

void FriendTop::pageEnd() {
    PageManager::friendList->close();
    PageManager::friendSearch->close();
    PageManager::friendWaiting->close();
}

bool FriendTop::friendServiceGetFriendDataResult(const ServiceResult& answer) {
    // On failure both panels keep the rows they had.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    std::vector<Ref<FriendData>> requests;
    for (const Value& row : answer["request"].items()) {
        // Empty entries in the answer are passed over and give no row.
        if (row.isNone()) {
            continue;
        }
        auto data = make<FriendData>();
        data->name = row["name"].toText();
        data->friendId = row["request_player_id"].toInt();
        data->requestId = row["requestId"].toInt();
        data->lv = row["openStageLevel"].toInt();
        data->stageId = row["stage_id"].toInt();
        data->itemComplete = Utility::percentage(row["itemNum"].toInt(), row["itemNumAll"].toInt());
        requests.push_back(data);
    }
    PageManager::friendWaiting->setData(requests);
    // The friends are not part of this answer; they come from the home's list, less the ones in
    // removedFriends.
    PageManager::friendList->setData(currentFriends());
    return true;
}

std::vector<Ref<FriendData>> FriendTop::currentFriends() const {
    std::vector<Ref<FriendData>> friends;
    for (const Ref<FriendData>& data : PageManager::myHome->friendDatas) {
        // A linear search through removedFriends for each friend keeps the home's order in the
        // result.
        if (std::find(removedFriends.begin(), removedFriends.end(), data) == removedFriends.end()) {
            friends.push_back(data);
        }
    }
    return friends;
}

void FriendTop::forgetFriend(const Ref<FriendData>& friendData) {
    // The home's list is the server's; once it has been loaded anew the parted friend is no longer in it.
    std::erase_if(removedFriends, [](const Ref<FriendData>& data) {
        const auto& all = PageManager::myHome->friendDatas;
        return std::find(all.begin(), all.end(), data) == all.end();
    });
    // Added after the clean-up above, so entries from an earlier load are dropped first and the
    // list holds just those that still matter to currentFriends.
    removedFriends.push_back(friendData);
}

void FriendTop::removeFriend(std::string_view friendName, const Callback<>& callBack) {
    friendRemoveDialog->setData(friendName, callBack);
}

void FriendTop::changeTab(int selectId) {
    PageManager::friendList->set_visible(selectId == LIST_TAB);
    PageManager::friendWaiting->set_visible(selectId == WAITING_TAB);
    PageManager::friendSearch->set_visible(selectId == SEARCH_TAB);
}

void FriendTop::onBackPage() {
    PageManager::home->loadPage(true);
    backBt->set_visible(false);
    // Brings back the menu that MyHomeTop::onFriend hid when it opened this page.
    PageManager::myHome->buttonOn();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
