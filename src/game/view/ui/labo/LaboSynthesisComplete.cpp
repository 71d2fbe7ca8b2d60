/*
 * Turns a synthesis answer into the results shown to the player. It works out the made item, marks
 * it as obtained in the player's status, fills the plate and then fetches the item box again. The
 * OK button redraws the laboratory's list from that box and goes back to it.
 */
#include "game/view/ui/labo/LaboSynthesisComplete.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/labo/LaboList.h"
#include "game/view/ui/labo/complete/LaboSynthesisCompleteItem.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

// Origin of both layers. Positions on the page are reduced by it: the button at 696 lies at 696 -
// 416 = 280 inside its layer.
constexpr double FRAME_X = 26;
constexpr double FRAME_Y = 416;

} // namespace

void LaboSynthesisComplete::init() {
    PageSubBase::init();
    labelLayer = PartsManager::addSprite(this, FRAME_X, FRAME_Y, true, true);
    PartsManager::add9ScaleFrame(labelLayer, 0, 0, CommonPage::WIDTH, 400, "CommonFrameBlue");
    okBt = make<SimpleButton>(labelLayer, CommonPage::MIDDLE_BUTTON_X - FRAME_X, 696 - FRAME_Y, "CommonBtOk",
                              "CommonBtGreen150x72", bind(this, &LaboSynthesisComplete::onOk));
    itemLayer = PartsManager::addSprite(this, FRAME_X, FRAME_Y);
    itemPlate = make<LaboSynthesisCompleteItem>(itemLayer);
}

void LaboSynthesisComplete::setData(const ServiceResult& answer) {
    // The answer arrives while the wheel still spins, before this page has been shown, so it may
    // have to be built here.
    if (!initFlag) {
        init();
    }
    const Value& made = answer["addItems"];
    Ref<ItemData> item;
    int isStar = 0;
    bool isKnown = true;
    // With nothing added the synthesis has failed: the item stays null, and the plate is told so
    // by that, not by isKnown.
    if (made.isList() && made.size() > 0) {
        const Value& entry = made[0];
        const int itemId = entry["itemId"].toInt();
        const Ref<ItemData> master = GameConfig::master->itemMaster.map.get(itemId);
        isKnown = static_cast<bool>(master);
        // An item that the master lacks is still counted; only its picture and name are left out.
        item = isKnown ? master->cloneAs<ItemData>() : make<ItemData>(itemId, "", 0);
        // Counts from the clone are dropped, so the item carries just what was made: isStar 1 with
        // num 1 puts 1 under STAR.
        item->num = {};
        isStar = entry["isStar"].toInt();
        item->num[isStar == 1 ? BaseData::STAR : BaseData::NORMAL] = entry["num"].toInt();

        PlayerStatus& status = *GameConfig::userData->status;
        Ref<ItemStatus> itemStatus = status.itemStatusMap.get(itemId);
        // An item without a status entry gets one here, so that the mark below has somewhere to
        // go.
        if (!itemStatus) {
            itemStatus = make<ItemStatus>();
            itemStatus->id = itemId;
            status.itemStatusMap.set(itemId, itemStatus);
        }
        itemStatus->isGetItem = true;
    }
    // Filled before the box is requested, because that answer replaces the player's item data.
    itemPlate->setData(answer["cost"].toInt(), isStar, item, isKnown);
    GameConfig::transmission->homeServiceGetPlayerItemBox(
        bind(this, &LaboSynthesisComplete::onHomeServiceGetPlayerItemBoxResult));
}

bool LaboSynthesisComplete::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    PageManager::waitWindow->wait(false);
    return true;
}

void LaboSynthesisComplete::onOk() {
    if (GameConfig::tutorial->step == TutorialStep::LABO_ROULETTE_COMPLETE) {
        GameConfig::tutorial->secondTutorialEnd();
    }
    // The rows are drawn anew before clearSelectList makes the laboratory page visible again.
    PageManager::laboList->reDraw();
    PageManager::laboList->clearSelectList();
    changeSubPage(PageManager::subBlank);
}

} // namespace game
