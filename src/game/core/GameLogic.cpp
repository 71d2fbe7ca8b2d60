/*
 * Carries the game from the loaded view to its first page, then keeps the clocks, the idle sleep
 * and the alerts going. Start-up is a chain: the status answer is stored, the stage is requested,
 * and `initialize` then hooks `update` to the frames and chooses between the active stage and the
 * home. From there `update` refreshes the clocks and the sleep state before it decides whether the
 * field may move.
 */
#include "game/core/GameLogic.h"

#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/core/StaminaClock.h"
#include "game/core/TestInformation.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/SyncData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemAlert.h"
#include "game/view/systemui/SystemMaintenance.h"
#include "game/view/systemui/SystemUpdate.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/base/Loop.h"
#include "platform/base/Text.h"
#include "platform/host/Renderer.h"

namespace game {

namespace {

constexpr const char* TRY_AGAIN = "通信エラーが発生しました。\n電波が入る場所で\n再度お試しください。";

void hideBusyIndicator() {
    PageManager::waitWindow->wait(false);
}

} // namespace

GameLogic::GameLogic() : syncData(make<SyncData>()) {}

void GameLogic::viewInitializeComplete() {
    PageManager::waitWindow->wait(true);
    GameConfig::transmission->homeServiceGetPlayerStatus(bind(this, &GameLogic::onHomeServiceGetPlayerStatusResult));
}

bool GameLogic::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        resultError(answer);
        return false;
    }
    // The bar stands at 43 of 50 here, and at 49 once `initialize` runs.
    GameConfig::splash->setProgress(GameConfig::imageLoading + 7);
    TestInformation::append(" / ID:" + answer["player_status"]["ps_pid"].toText());
    // Stored before the stage is requested, because the frames started at the end of the chain
    // read this status.
    GameConfig::userData->status->setData(answer);
    GameConfig::transmission->homeServiceGetPlayerStage();
    return true;
}

void GameLogic::setUser() {
    PageManager::basic->setUser();
    setStamina(GameConfig::userData->status->staminaNow);
}

void GameLogic::setStamina(int value, int countdown) {
    // The count goes first: if it makes the header add a point, the server's value still has the last word.
    if (countdown != 0) {
        PageManager::basic->energyTimer(countdown);
    }
    PageManager::basic->setEnergy(value);
}

void GameLogic::initialize(const Ref<InitializeData>& stage, const Ref<SyncData>& sync) {
    GameConfig::splash->setProgress(GameConfig::imageLoading + 13);
    initializeData = stage;
    syncData = sync;
    secondPitch = GameConfig::timePitch;
    // `open` left this at 0; without a fresh value the first frame would count as long idle and
    // put the game to sleep.
    GameConfig::lastTouchTime = Loop::now();
    Loop::frames().addEventListener(Event::ENTER_FRAME, bind(this, &GameLogic::update));

    // Applies only to the first arrival of a run: with the tutorial at its last step, the home
    // opens even if the server reports an active stage. Once `tutorialInit` is set, `sid` alone
    // decides.
    const bool tutorialResumesAtHome = !tutorialInit && GameConfig::tutorial->step == TutorialStep::TUTORIAL_LAST;
    if (initializeData->sid > 0 && !tutorialResumesAtHome) {
        setMap(initializeData->sid);
        PageManager::earth->lostItems(initializeData);
    } else {
        openHome();
    }
}

void GameLogic::openHome() {
    initializeData->sid = 0;
    set_nowMode(ModeType::HOME);
    GameConfig::splash->clear();
    GameConfig::soundManager->bgmRequest(BgmKind::Zevudize);
    PageManager::home->loadPage(false);
    // The return point is set once in a run, by whichever comes first: this method or
    // `arriveEarth`.
    if (!tutorialInit) {
        GameConfig::tutorial->setReturnPoint();
        tutorialInit = true;
    }
    PageManager::home->setRanking();
}

void GameLogic::update() {
    updateClocks();
    updateSleep();

    // Both flags count, since the renderer may be stopped for a reason other than idleness.
    const bool awake = !GameConfig::sleep && !GameConfig::sleepRenderer;
    if (nowMode == ModeType::EARTH && GameConfig::mainView->get_touchable() && awake) {
        // 1000 ms times a speed of 2 gives 2000 ms a hop. The lower bound of 1 keeps a very small
        // pace from being truncated to 0.
        GameConfig::fieldMap->enemyUpdate(std::max(1, toInt(secondPitch * GameConfig::enemySpeed)));
        GameConfig::fieldMap->playerUpdate(std::max(1, toInt(secondPitch * GameConfig::playerSpeed)));
        GameConfig::fieldMap->characterSort();
    }
}

void GameLogic::updateClocks() {
    PlayerStatus& status = *GameConfig::userData->status;
    const double now = Loop::now();
    status.localTime = now - status.startTime;
    status.loginLocalTime = now - status.loginStartTime;
    // The server's time at the last access plus the local time since then: 5000000 and 3000 ms
    // elapsed give 5003000. The device's own date thus cancels out, as only a difference of local
    // times enters.
    GameConfig::nowTime = status.staminaLastaccess + status.localTime;

    PageManager::basic->energyTimer(staminaCountdown(status.localTime, status.nextRecoveryStaminaSec));
    GameConfig::mainView->drawTime();
}

void GameLogic::updateSleep() {
    // Sleep comes in two steps. The first frame past the limit silences the sound, sets `sleep`
    // and shows the mask; the next one stops the renderer, so the mask is made visible a frame
    // ahead. Nothing here clears either flag, so waking is up to the code that handles it.
    if (Loop::now() - GameConfig::lastTouchTime > GameConfig::sleepTime) {
        if (!GameConfig::sleep) {
            GameConfig::soundManager->sleep(true);
            GameConfig::sleep = true;
        } else if (!GameConfig::sleepRenderer) {
            GameConfig::renderer->stop();
            GameConfig::sleepRenderer = true;
        }
    }
    GameConfig::maskScreen->set_visible(GameConfig::sleep);
}

void GameLogic::transmissionError(const Value& /*fault*/) {
    hideBusyIndicator();
    GameConfig::systemAlert->setAlert(TRY_AGAIN, true);
}

void GameLogic::connectionError(const Value& /*code*/) {
    hideBusyIndicator();
    GameConfig::systemAlert->setAlert(std::string("サーバコネクションエラー\n") + TRY_AGAIN, true);
}

void GameLogic::resultError(const Value& answer) {
    hideBusyIndicator();
    // An answer without an error still gives the player a complete message, with the word "null"
    // in that place.
    const std::string error = answer["error"].isNone() ? "null" : answer["error"].toText();
    GameConfig::systemAlert->setAlert(
        "正しいデータを取得できませんでした。\n" + error + "\nゲームを起動しなおしてください。", false);
}

bool GameLogic::takeReloadedStatus(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        resultError(answer);
        return false;
    }
    GameConfig::userData->status->setData(answer);
    PageManager::waitWindow->wait(false);
    return true;
}

void GameLogic::alert(const std::string& message, const Value& /*extra*/) {
    hideBusyIndicator();
    GameConfig::systemAlert->setAlert(message, false, false);
}

void GameLogic::maintenance(const std::string& notice, double endDate) {
    hideBusyIndicator();
    GameConfig::systemMaintenance->setAlert(notice, endDate);
}

void GameLogic::systemUpdate(const std::string& notice, const std::string& url) {
    hideBusyIndicator();
    GameConfig::systemUpdate->setAlert(notice, url);
}

} // namespace game
