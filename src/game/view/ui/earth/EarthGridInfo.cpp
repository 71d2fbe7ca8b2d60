/*
 * Shows the details of a tapped node on one tab and the players standing there on another.
 * loadData pauses the field, returns to the first tab and sends the request; the answer then fills
 * both pages. The players given to loadData are kept until the answer comes, because its details
 * are matched to them by position. Closing hands control back to the Earth page, and pageEnd
 * empties both pages and lets the field run again.
 */
#include "game/view/ui/earth/EarthGridInfo.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/transmission/IdList.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoPage.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoPage.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"

namespace game {

namespace {

constexpr double FRAME_Y = 300;

} // namespace

void EarthGridInfo::init() {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, 25, FRAME_Y, 670, 820, "CommonFrameBlue");
    tabBar = make<TabBar>(this, 45, FRAME_Y - 46, bind(this, &EarthGridInfo::changeTab));
    tabBar->setItem({{0, 150, "EarthBtGrid"}, {150, 150, "EarthBtPlayer"}});
    tabBar->selected(0);
    make<SimpleButton>(this, 65, 1033, "CommonBtClose", "CommonBtBlue150x72", bind(this, &EarthGridInfo::onClosePage));
    gridPage = make<EarthGridInfoPage>(this, 25, FRAME_Y);
    friendPage = make<EarthFriendInfoPage>(this, 25, FRAME_Y);
    friendPage->set_visible(false);
}

void EarthGridInfo::loadData(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& players) {
    GameConfig::gameLogic->pauseField(true);
    // loadData can come before the page was ever set up, and the lines below need the tab bar and
    // both pages that init makes.
    if (!initFlag) {
        init();
    }
    changeTab(0);
    tabBar->selected(0);
    // The player tab stays locked until the tutorial has reached EARTH_RETURN_COMPLETE.
    tabBar->buttons[1]->set_isTutorial(GameConfig::tutorial->step < TutorialStep::EARTH_RETURN_COMPLETE);
    // The ids are sent in this same order, so the list must not be reordered while the request is
    // out.
    friendInformations = players;
    std::vector<int> ids;
    for (const auto& player : players) {
        ids.push_back(player->id);
    }
    const std::string playersText = ids.empty() ? std::string() : IdList::toJson(ids);
    GameConfig::transmission->stageServiceGetNodeDetail(node->id, playersText,
                                                        bind(this, &EarthGridInfo::onStageServiceGetNodeDetailResult));
}

bool EarthGridInfo::onStageServiceGetNodeDetailResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    gridPage->setData(answer);
    const Value& details = answer["playerDetails"];
    // Without details the players are still listed afresh, so that nothing of the node before stays.
    const int count = std::min(details.size(), static_cast<int>(friendInformations.size()));
    // Three players and two details fill the first two players; the third is still listed, with
    // what it held before.
    for (int index = 0; index < count; ++index) {
        friendInformations[index]->setData(details[index]);
    }
    friendPage->setData(friendInformations);
    PageManager::waitWindow->wait(false);
    // Only the step that waits for this answer moves the tutorial on, and by now both pages are
    // filled.
    if (GameConfig::tutorial->step == TutorialStep::EARTH_GRID_WAIT) {
        GameConfig::tutorial->earthGridInfo();
    }
    return true;
}

void EarthGridInfo::changeTab(int index) {
    // Index 0 is the node page and any other index the player page. The tab bar is not touched
    // here, which is why loadData sets it as well.
    gridPage->set_visible(index == 0);
    friendPage->set_visible(index != 0);
}

void EarthGridInfo::onClosePage() {
    if (GameConfig::tutorial->step == TutorialStep::EARTH_GRID_INFO) {
        GameConfig::tutorial->earthMoveSelect();
    }
    PageManager::earth->reOpenButtons(false);
    changeSubPage(PageManager::subBlank);
}

void EarthGridInfo::pageEnd() {
    friendPage->clearItems();
    gridPage->clearItems();
    // Lifts the pause from loadData, which therefore lasts until the page ends and not just until
    // the answer arrives.
    GameConfig::gameLogic->pauseField(false);
}

} // namespace game
