/*
 * Shows another player's items and cards in two tabs and sends two kinds of request to that
 * player. setData picks the button: friendship for a stranger, coaxing for a friend. Coaxing is a
 * mode that both containers share; doCoax or the cancel button ends it. The answer handlers note a
 * sent request in friendData, the same object the caller passed in, so showing that player again
 * finds the button disabled. setData must come before any request, because they all read
 * friendData.
 */
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/EarthRucksackDetail.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoPage.h"
#include "game/view/ui/earth/gridInfo/EarthFriendNameLine.h"
#include "game/view/ui/earth/gridInfo/EarthFriendRequestComplete.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"

namespace game {

namespace {

constexpr double WIDTH = 670;
/// Where the players tab lies on the screen; its bottom-left buttons cover the node page's close button.
constexpr double STAGE_X = 25;
constexpr double STAGE_Y = 300;
// Screen height turned into a position inside this sprite: 1033 - 300 = 733.
constexpr double BUTTON_Y = 1033 - STAGE_Y;
// A button 200 wide starts at 430 and ends 40 short of the right edge.
constexpr double RIGHT_BUTTON_X = WIDTH - 40 - 200;
constexpr double GRID_Y = 126;

} // namespace

EarthFriendInfoDetail::EarthFriendInfoDetail(EarthFriendInfoPage* page) : owner(page) {
    PartsManager::place(page, this, 0, 0);
    nameLine = make<EarthFriendNameLine>(this, 0, 4);
    // Back and cancel share one place, at 65 - 25 = 40; setCoaxMode shows one and hides the other.
    backBt = make<SimpleButton>(this, 65 - STAGE_X, BUTTON_Y, "CommonBtGoBack", "CommonBtBlue150x72",
                                bind(this, &EarthFriendInfoDetail::onClosePage));
    cancelBt = make<SimpleButton>(this, 65 - STAGE_X, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthFriendInfoDetail::onCoaxCancel), false);
    requestBt = make<SimpleButton>(this, RIGHT_BUTTON_X, BUTTON_Y, "EarthBtFriend", "CommonBtGreen200x72",
                                   bind(this, &EarthFriendInfoDetail::onFriendRequest), false);
    coaxBt = make<SimpleButton>(this, RIGHT_BUTTON_X, BUTTON_Y, "EarthBtCoax", "CommonBtGreen200x72",
                                bind(this, &EarthFriendInfoDetail::onCoax), false);
    coaxText = PartsManager::addTextBox(this, 0, BUTTON_Y + 18, 300, 40, 32, GameConfig::COLOR_DEFAULT,
                                        "どれをおねだりする？");
    // Aligned by its right edge, which lands at 640 whatever the width of the text.
    coaxText->set_x(WIDTH - 30 - coaxText->get_width());
    coaxText->set_visible(false);
    tabBar = make<TabBar>(this, 20, GRID_Y - 46, bind(this, &EarthFriendInfoDetail::changeTab));
    tabBar->setItem({{0, 150, "ShopTopTabBtItem"}, {150, 150, "ShopTopTabBtCard"}});
    tabBar->selected(0);
    PartsManager::add9ScaleFrame(this, 0, GRID_Y, WIDTH, 594, "CommonFrameBlue");
    cardContainer = make<EarthRucksackContainer>(this, 0, GRID_Y, false, ItemType::Card, true);
    itemContainer = make<EarthRucksackContainer>(this, 0, GRID_Y, false, ItemType::Item, true);
    // Matches the item tab selected above, as changeTab(0) would leave it.
    cardContainer->set_visible(false);
    friendRequestComplete = make<EarthFriendRequestComplete>(this, STAGE_X, STAGE_Y);
}

// Leaves coaxBt to the callers, because they differ: onCoax and doCoax hide it, onCoaxCancel
// brings it back, and setData decides by friendship.
void EarthFriendInfoDetail::setCoaxMode(bool value) {
    coaxText->set_visible(value);
    cancelBt->set_visible(value);
    backBt->set_visible(!value);
    itemContainer->set_coaxMode(value);
    cardContainer->set_coaxMode(value);
}

void EarthFriendInfoDetail::setData(const Ref<FriendInformation>& player) {
    // Ends a coaxing that was left open on the player shown before.
    setCoaxMode(false);
    friendData = player;
    nameLine->setData(*player, true);
    nameLine->centre(WIDTH);
    // One of the two buttons shows, never both. A request already sent keeps its button visible
    // but disabled.
    requestBt->set_visible(!player->isFriend);
    requestBt->set_isEnabled(!player->isRequestFriend);
    coaxBt->set_visible(player->isFriend);
    coaxBt->set_isEnabled(!player->isPresentRequest);

    const MasterManager& master = *GameConfig::master;
    const auto cards = master.convertBaseData(player->cardTrunkList, ItemType::Card);
    const auto items = master.convertBaseData(player->itemTrunkList, ItemType::Item);
    // The selection and the entries of the previous player go first. The limits are this player's
    // own trunk sizes, and are in place before the entries arrive.
    clearSelect();
    itemContainer->clearData();
    cardContainer->clearData();
    cardContainer->cardLimit = player->cardTrunkNum;
    itemContainer->itemLimit = player->itemTrunkNum;
    cardContainer->setData(cards);
    itemContainer->setData(items);
}

void EarthFriendInfoDetail::changeTab(int index) {
    itemContainer->set_visible(index == 0);
    cardContainer->set_visible(index == 1);
}

void EarthFriendInfoDetail::onClosePage() {
    // The page is held weakly because it owns this sprite; once it is gone, the button does
    // nothing.
    if (const Ref<EarthFriendInfoPage> page = owner.lock()) {
        page->changeList();
    }
}

void EarthFriendInfoDetail::onFriendRequest() {
    // Disabled before the answer arrives, so a second tap cannot send the request twice.
    requestBt->set_isEnabled(false);
    GameConfig::transmission->friendServiceSendFriendRequest(
        friendData->id, bind(this, &EarthFriendInfoDetail::friendServiceSendFriendRequestResult));
}

bool EarthFriendInfoDetail::friendServiceSendFriendRequestResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    // Keeps the request button disabled the next time setData gets this player.
    friendData->isRequestFriend = true;
    friendRequestComplete->setData(friendData);
    friendRequestComplete->set_visible(true);
    addChild(friendRequestComplete);
    PageManager::waitWindow->wait(false);
    return true;
}

void EarthFriendInfoDetail::onCoax() {
    setCoaxMode(true);
    coaxBt->set_visible(false);
}

void EarthFriendInfoDetail::onCoaxCancel() {
    setCoaxMode(false);
    coaxBt->set_visible(true);
}

void EarthFriendInfoDetail::doCoax(const Ref<BaseData>& entry) {
    // Kept for the answer handler, which shows this entry once the request has gone through.
    itemData = entry;
    setCoaxMode(false);
    coaxBt->set_visible(false);
    const bool card = entry->itemType == ItemType::Card;
    // Exactly one of the two ids is filled. An item with id 12 goes out as (12, nullopt), a card
    // with id 12 as (nullopt, 12).
    GameConfig::transmission->stageServicePresentRequest(
        friendData->id, card ? std::nullopt : std::optional(entry->id), card ? std::optional(entry->id) : std::nullopt,
        bind(this, &EarthFriendInfoDetail::friendServicePresentRequestResult));
}

bool EarthFriendInfoDetail::friendServicePresentRequestResult(const ServiceResult& answer) {
    // Comes before the check, so the wait ends on failure as well.
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    // Makes the next setData for this friend disable the coax button.
    friendData->isPresentRequest = true;
    PageManager::earthRucksackDetail->setData(itemData, false, false, true, friendData->name);
    MainView::instance->overlaySubPage(PageManager::earthRucksackDetail);
    return true;
}

// Clears both containers, since the one on the hidden tab can hold a selection too.
void EarthFriendInfoDetail::clearSelect() {
    itemContainer->clearSelect();
    cardContainer->clearSelect();
}

} // namespace game
