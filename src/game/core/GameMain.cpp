/*
 * Runs the start-up as a row of steps driven by ENTER_FRAME, where `counter` names the present
 * step and moves on only when `runStep` returns true. The login step sets off a second path, made
 * of the server's answers: `dbInit` asks for the master data and `onMasterDBResult` stores it.
 * Both paths end in `viewInit`, whose flags let only the call that finds both sides ready build
 * the view. The objects made on the way are shared through `GameConfig`, so the order of the steps
 * matters.
 */
#include "game/core/GameMain.h"

#include "game/asset/AnimationManager.h"
#include "game/asset/AssetLoader.h"
#include "game/asset/RouletteEffect.h"
#include "game/common/Enumeration.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/MyTrace.h"
#include "game/core/Starter.h"
#include "game/core/TestInformation.h"
#include "game/model/datas/UserData.h"
#include "game/model/loaders/MapLoader.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/host/Host.h"

namespace game {

namespace {

enum Step { DETECT_CLIENT, BUILD_ASSET_LOADER, BUILD_LINK, LOG_IN, UPLOAD_TEXTURES, BUILD_VIEW };

} // namespace

GameMain::GameMain() {
    // Made ahead of the steps, since a refused login or a failed master data answer is reported
    // through it.
    GameConfig::gameLogic = make<GameLogic>();
    addEventListener(Event::ENTER_FRAME, bind(this, &GameMain::init));
}

void GameMain::init() {
    try {
        counter += runStep() ? 1 : 0;
    } catch (...) {
        // The same step would fail again at every frame, and take the alert's button away from under the finger.
        removeEventListeners(Event::ENTER_FRAME);
        throw;
    }
}

bool GameMain::runStep() {
    switch (counter) {
    case DETECT_CLIENT:
        MyTrace::setRedirection();
        // The login step sends `CLIENT_NUM`, so the client has to be known before it.
        detectClient();
        GameConfig::splash->setProgress(1);
        return true;
    case BUILD_ASSET_LOADER:
        GameConfig::assetLoader = make<AssetLoader>();
        GameConfig::splash->setProgress(2);
        return true;
    case BUILD_LINK:
        GameConfig::transmission = make<Transmission>();
        GameConfig::master = make<MasterManager>();
        GameConfig::splash->setProgress(3);
        return true;
    case LOG_IN:
        GameConfig::transmission->setConnection();
        Starter::login(bind(this, &GameMain::dbInit));
        return true;
    case UPLOAD_TEXTURES:
        // False until the loader is done, which brings the same step back at the next frame while
        // the server's answers come in.
        return GameConfig::assetLoader->textureLoad();
    default:
        removeEventListeners(Event::ENTER_FRAME);
        // Set ahead of the call, as `viewInit` returns at once without it.
        isViewLord = true;
        viewInit();
        return true;
    }
}

void GameMain::detectClient() {
    switch (Host::current().get_device()) {
    case Device::IOS:
        GameConfig::CLIENT = ClientType::IOS;
        TestInformation::append(" / iOS");
        break;
    case Device::ANDROID:
        GameConfig::CLIENT = ClientType::ANDROID;
        TestInformation::append(" / Android");
        break;
    case Device::DESKTOP:
        GameConfig::CLIENT = ClientType::DESKTOP;
        TestInformation::append(" / " + std::string(tagOf(GameConfig::CLIENT)));
        break;
    }
    GameConfig::CLIENT_NUM = indexOf(GameConfig::CLIENT);
}

void GameMain::dbInit() {
    GameConfig::transmission->homeServiceGetMasterDB(bind(this, &GameMain::onMasterDBResult));
}

bool GameMain::onMasterDBResult(const ServiceResult& answer) {
    // On a failure `isMasterDBLord` stays false, so the view is not built even when the textures
    // are ready.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    if (!GameConfig::master->setMasterData(answer)) {
        return false;
    }
    isMasterDBLord = true;
    viewInit();
    return true;
}

void GameMain::viewInit() {
    if (!isViewLord || !isMasterDBLord || isViewLordCheck) {
        return;
    }
    // Raised before the building starts, so that a further call cannot add the view a second time.
    isViewLordCheck = true;
    GameConfig::splash->setProgress(GameConfig::imageLoading + 4);

    GameConfig::mainView = MainView::instance;
    addChild(GameConfig::mainView);
    GameConfig::userData = make<UserData>();
    GameConfig::mapLoader = make<MapLoader>();
    GameConfig::rouletteEffectManager = make<RouletteEffect>();
    GameConfig::animationManager = make<AnimationManager>();
    GameConfig::tutorial = make<Tutorial>();
    GameConfig::mainView->initialize();
}

} // namespace game
