/*
 * Shows the trunk's items and cards in two tabs and asks for a decision on flying home. loadPage
 * pauses the enemies, empties both grids and requests the trunk, whose answer fills them; pageEnd
 * lifts the pause. Cancel goes back to the blank page, while OK spends the warp tool if it was
 * used, clears the local rucksack and hands over to the completion page.
 */
#include "game/view/ui/earth/EarthReturnDialog.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthReturnComplete.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/rucksack/EarthRucksackContainer.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double FRAME_Y = 310;
/// Inside the frame, where the tutorial points at OK.
constexpr double BUTTON_Y = 1033;

} // namespace

void EarthReturnDialog::init() {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, 25, FRAME_Y, 670, 824, "CommonFrameBlue");
    tabBar = make<TabBar>(this, 45, FRAME_Y - 46, bind(this, &EarthReturnDialog::changeTab));
    tabBar->setItem({{0, 150, "ShopTopTabBtItem"}, {150, 150, "ShopTopTabBtCard"}});
    tabBar->selected(0);
    itemPage = make<EarthRucksackContainer>(this, 25, FRAME_Y + 20, false, ItemType::Item);
    // Both grids occupy the same place, so the card grid starts hidden to match the selected first
    // tab.
    cardPage = make<EarthRucksackContainer>(this, 25, FRAME_Y + 20, false, ItemType::Card);
    cardPage->set_visible(false);
    const Ref<Image> caption = PartsManager::addImage(this, 0, FRAME_Y + 636, "EarthInfoLabelReturn");
    caption->set_x((720 - caption->get_width()) / 2);
    cancelBt = make<SimpleButton>(this, 65, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthReturnDialog::onCancel));
    make<SimpleButton>(this, 505, BUTTON_Y, "CommonBtOk", "CommonBtGreen150x72",
                       bind(this, &EarthReturnDialog::onReturnHome));
}

void EarthReturnDialog::loadPage(bool relord) {
    GameConfig::gameLogic->pauseEnemies(true);
    if (!initFlag) {
        init();
    }
    isRelord = relord;
    // Emptied before the request, so that a previous trunk is not shown while the answer is
    // awaited.
    itemPage->clearData();
    cardPage->clearData();
    // The lock includes EarthFieldConstStep itself. It is worked out on every load, so the flags
    // on Cancel and the card tab drop once the tutorial has moved past that step.
    const bool locked = GameConfig::tutorial->step <= Tutorial::EarthFieldConstStep;
    cancelBt->set_isTutorial(locked);
    tabBar->buttons[1]->set_isTutorial(locked);
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RETURN_END) {
        GameConfig::tutorial->earthReturnConfirm();
    }
    GameConfig::transmission->stageServiceGetTrunk(bind(this, &EarthReturnDialog::onStageServiceGetTrunkResult));
}

bool EarthReturnDialog::onStageServiceGetTrunkResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    const MasterManager& master = *GameConfig::master;
    cardPage->setData(master.convertBaseData(answer["cardTrunkList"], ItemType::Card));
    itemPage->setData(master.convertBaseData(answer["itemTrunkList"], ItemType::Item));
    PageManager::waitWindow->wait(false);
    return true;
}

void EarthReturnDialog::pageEnd() {
    GameConfig::gameLogic->pauseEnemies(false);
}

void EarthReturnDialog::changeTab(int selectId) {
    itemPage->set_visible(selectId == 0);
    cardPage->set_visible(selectId != 0);
}

void EarthReturnDialog::onCancel() {
    PageManager::earth->set_mainButtonVisible(true);
    changeSubPage(PageManager::subBlank);
}

void EarthReturnDialog::onReturnHome() {
    // Reading the flag also clears it, so a second call cannot spend another tool for the same
    // warp.
    if (std::exchange(warp, false)) {
        GameConfig::transmission->stageServiceUseTool(GameConfig::TOOL_WARP, 1, std::nullopt,
                                                      bind(this, &EarthReturnDialog::onStageServiceUseToolResult));
    }
    GameConfig::userData->rucksackDatas.clear();
    // The completion page has an empty loadPage, so it must be prepared here; switching to it
    // would not do so.
    PageManager::earthReturnComplete->setData();
    changeSubPage(PageManager::earthReturnComplete);
}

// Reports a failure through an alert, unlike the trunk answer, which goes to resultError.
// onReturnHome does not wait for this result before it moves on.
bool EarthReturnDialog::onStageServiceUseToolResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert(answer.get_error());
        return false;
    }
    PageManager::waitWindow->wait(false);
    return true;
}

} // namespace game
