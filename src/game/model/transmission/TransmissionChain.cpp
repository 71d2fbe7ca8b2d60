/*
 * Runs the chain of server requests that prepares a stage, in which the handler of one answer
 * sends the next request. The links share initializeData and syncData, which the last handler
 * passes to gameLogic together, so the order of the steps matters. A failed answer goes to
 * resultError and its handler is skipped, which ends the chain at that point. The touchAI and
 * attackAI requests use the same wrapper but stand outside the chain.
 */
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/SyncData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/ConnectionObject.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"

namespace game {

// The answers that the link handles itself. Each step of the chain queues the next before the queue moves on:
// player stage, (stage start-up, synchronisation,) item box, synthesis list.

namespace {

void reportProgress(int step) {
    // The chain passes steps 8 to 12, so with imageLoading at 100 the bar would end at 112. When
    // sid is 0 it goes from 8 straight to 11.
    GameConfig::splash->setProgress(GameConfig::imageLoading + step);
}

} // namespace

ResultCallback Transmission::onSuccess(ChainStep step) {
    return bind(this, [this, step](const ServiceResult& answer) {
        // The step runs only for a good answer, so the handlers do not test for failure
        // themselves.
        if (!answer.succeeded()) {
            GameConfig::gameLogic->resultError(answer);
            return false;
        }
        (this->*step)(answer);
        return true;
    });
}

void Transmission::homeServiceSelectStage(int stageId) {
    callBusy("AMFHomeService.selectStage", {stageId}, onSuccess(&Transmission::onStageSelected));
}

void Transmission::onStageSelected(const ServiceResult& /*answer*/) {
    if (GameConfig::tutorial->step == TutorialStep::EARTH_STARTING) {
        GameConfig::tutorial->onEarthArrive();
    }
    homeServiceGetPlayerStage();
    PageManager::waitWindow->wait(false);
}

void Transmission::homeServiceGetPlayerStage() {
    callBusy("AMFHomeService.getPlayerStage", {}, onSuccess(&Transmission::onPlayerStage));
}

void Transmission::onPlayerStage(const ServiceResult& answer) {
    initializeData = make<InitializeData>(answer["player_stage"]);
    reportProgress(8);
    // With sid 0 the init and syncData requests are left out, and syncData keeps whatever it held
    // before this chain.
    if (initializeData->sid == 0) {
        homeServiceGetPlayerItemBox(onSuccess(&Transmission::onItemBox));
    } else {
        stageServiceInit();
    }
}

void Transmission::stageServiceInit() {
    call("AMFStageService.init", {}, onSuccess(&Transmission::onStageInit));
}

void Transmission::onStageInit(const ServiceResult& answer) {
    reportProgress(9);
    // Fills the object that onPlayerStage made, so that step has to come first.
    initializeData->setInit(answer);
    call("AMFStageService.syncData", {}, onSuccess(&Transmission::onInitialSync));
}

void Transmission::onInitialSync(const ServiceResult& answer) {
    syncData = make<SyncData>();
    syncData->setData(answer);
    reportProgress(10);
    homeServiceGetPlayerItemBox(onSuccess(&Transmission::onItemBox));
}

void Transmission::onItemBox(const ServiceResult& answer) {
    reportProgress(11);
    GameConfig::userData->setItemDatas(answer);
    laboServiceGetSynthesisList(onSuccess(&Transmission::onSynthesisList));
}

void Transmission::onSynthesisList(const ServiceResult& answer) {
    reportProgress(12);
    GameConfig::userData->setRecipeDatas(answer);
    // Item and recipe data are both in userData by now, stored by the previous step and the line
    // above.
    GameConfig::gameLogic->setUser();
    GameConfig::gameLogic->initialize(initializeData, syncData);
    PageManager::waitWindow->wait(false);
}

void Transmission::stageServiceTouchAI(int aiid) {
    call("AMFStageService.touchAI", {aiid}, onSuccess(&Transmission::onTouchAI));
}

void Transmission::onTouchAI(const ServiceResult& answer) {
    GameConfig::gameLogic->enemyCatchStart(answer);
}

void Transmission::stageServiceAttackAI(int aiid) {
    call("AMFStageService.attackAI", {aiid}, onSuccess(&Transmission::onAttackAI));
}

void Transmission::onAttackAI(const ServiceResult& answer) {
    GameConfig::gameLogic->enemyCatchEnd(answer);
}

} // namespace game
