/*
 * Runs the shop as a main page over the shop list and keeps the field map's enemies paused from
 * loadPage until pageEnd. The wait window goes up in loadPage and comes down in pageStart, so the
 * two must come in that order.
 */
#include "game/view/ui/shop/ShopTop.h"

#include "game/component/CommonPage.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/shop/ShopList.h"

namespace game {

void ShopTop::init() {
    PageBase::init();
    CommonPage::addBackButton(this, bind(this, &ShopTop::onBackPage));
}

void ShopTop::loadPage(bool relord) {
    PageBase::loadPage(relord);
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(true);
    }
    PageManager::waitWindow->wait(true);
    if (!initFlag) {
        init();
    }
    changeSubPage(PageManager::shopList);
}

void ShopTop::pageStart() {
    PageManager::waitWindow->wait(false);
}

void ShopTop::pageEnd() {
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(false);
    }
}

void ShopTop::onBackPage() {
    const auto& stage = GameConfig::gameLogic->initializeData;
    // A missing stage and a stage whose sid is 0 both lead home; only a sid above 0 leads back to
    // Earth, with its menu shown again.
    if (stage && stage->sid > 0) {
        changePage(PageManager::earth);
        PageManager::earth->visibleMenu(true);
    } else {
        changePage(PageManager::home);
    }
}

} // namespace game
