/*
 * Runs the page where a stage is chosen, from its building to the departure. The first loadPage
 * builds the strip and the back button, and later ones only refill the strip; pageStart uses both
 * without a check, so it must follow a loadPage. The page is left by onChangeMap, which goes to
 * the earth page and hands over the map, or by onBackPage, which returns home.
 */
#include "game/view/ui/ship/ShipTop.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/ship/MapSelecter.h"
#include "game/view/ui/tutorial/ArrowMc.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

/// The tutorial's step that leads the player to the ship.
constexpr int SHIP_STEP = 14;

} // namespace

void ShipTop::init() {
    PageBase::init();
    PartsManager::addImage(this, 53, 195, "BarTopLabelBackGround");
    PartsManager::addImage(this, 276, 206, "MapSelecterTopLabelTitle");
    mapSelector = make<MapSelecter>(*this);
    addChild(mapSelector);
    backBt = make<SimpleButton>(this, 25, GameConfig::stageHeight - 98, "CommonBtGoBack", "CommonBtBlue150x72",
                                bind(this, &ShipTop::onBackPage));
}

void ShipTop::loadPage(bool /*relord*/) {
    if (!initFlag) {
        init();
    }
    mapSelector->setData();
    // Set on each load, so the mark also goes away once the tutorial has moved on.
    backBt->set_isTutorial(tutorial == SHIP_STEP);
}

void ShipTop::pageStart() {
    if (tutorial == SHIP_STEP) {
        backBt->set_isTutorial(true);
        GameConfig::tutorial->arrow->start();
    }
    mapSelector->init();
}

void ShipTop::onChangeMap(int mapId) {
    if (tutorial == SHIP_STEP) {
        GameConfig::tutorial->earthStarting();
    }
    MainView::instance->startAnimation();
    PageManager::basic->set_isEnable(false);
    changePage(PageManager::earth);
    GameConfig::gameLogic->selectMap(mapId);
}

void ShipTop::onBackPage() {
    changePage(PageManager::home);
}

} // namespace game
