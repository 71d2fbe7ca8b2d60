/*
 * Drives the player's stay on Earth, from landing through moves and searches to raids by enemies.
 * An action usually records its phase in `nowState`, calls the server and leaves the rest to a
 * bound handler, which passes the answer on to the field and the Earth page. A move runs from
 * `searchRoute` through `selectRoute` and `decideRoute` to the server's consent, a sync, the walk
 * and `moveComplete`. A search splits into a timer and a server call that meet again in
 * `showFind`. Because later steps test `nowState`, it has to be set before the calls that depend
 * on it.
 */
#include "game/core/GameLogic.h"

#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/datas/SyncData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/IdList.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/BarrierButton.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/earth/RouteMessageDialog.h"
#include "game/view/ui/tutorial/Tutorial.h"

#include <algorithm>

namespace game {

namespace {

/// What the server says a node has to offer.
constexpr int EVENT_CARDS = 2;
constexpr int EVENT_TOWN = 3;
constexpr int EVENT_ITEMS = 4;

constexpr int SHIP_NODE = 1;

bool atStep(int step) {
    return GameConfig::tutorial->step == step;
}

/// Hides the busy indicator, and says whether the game can go on from this answer.
bool accept(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
    }
    return answer.succeeded();
}

void restoreButtons() {
    // `nowBlockType` describes the node the player stands on, so this undoes whatever a refused
    // move or search did to the buttons.
    PageManager::earth->changeButtonType(PageManager::earth->nowBlockType);
}

/// Closing the dialog releases the enemies, unless the flow's state still holds them: set that first.
void closeRouteChoice() {
    GameConfig::fieldMap->get_blackMaskSp()->set_visible(false);
    PageManager::earth->routeMessageDialog->close();
}

// Turns the server's loss rows into records that can be displayed. A row whose id the master data
// does not know is skipped.
template <class Record>
void appendLosses(std::vector<Ref<BaseData>>& lost, const Value& rows, std::string_view idField,
                  const IdMap<Record>& master) {
    for (const Value& row : rows.items()) {
        if (const auto record = master.get(row[idField].toLeadingInt())) {
            // The count is written into a copy, as the master record is shared. A row with a
            // `hold` of 3 gives `num` the values 3 and 0.
            lost.push_back(record->clone());
            lost.back()->num = {row["hold"].toLeadingInt(), 0};
        }
    }
}

} // namespace

void GameLogic::selectMap(int stageId) {
    GameConfig::transmission->homeServiceSelectStage(stageId);
}

void GameLogic::setMap(int mapId) {
    // Registered before the map is set, so that a completion reported from within `setMap` is
    // heard too.
    PageManager::earth->addEventListener(Event::COMPLETE, bind(this, &GameLogic::onChangeEarth));
    PageManager::earth->setMap(mapId);
}

void GameLogic::onChangeEarth() {
    // One listener serves one map change; left in place, it would react again to the next
    // completion.
    PageManager::earth->removeEventListener(Event::COMPLETE, bind(this, &GameLogic::onChangeEarth));
    MainView::instance->changePage(PageManager::earth);
}

void GameLogic::arriveEarth() {
    FieldMap& field = *GameConfig::fieldMap;
    // The figures cannot be placed on a node the map lacks. The check comes before the splash is
    // cleared or any state changes, so a bad answer ends in the alert alone.
    if (!field.nowNodeMap->nodeById(initializeData->my_node)) {
        resultError(Value::record({{"error", "my_node: " + std::to_string(initializeData->my_node)}}));
        return;
    }
    GameConfig::splash->clear();
    set_nowState(StateType::EarthStart);
    PageManager::earth->set_mainButtonVisible(true);
    field.placeCharactersFromServer(initializeData);
    if (syncData) {
        field.setFriendNodes(syncData->friend_nodes);
    }
    field.setLocket(field.nowNodeMap->nodeById(SHIP_NODE));
    // A resumed stage shows its menu at full size at once. Otherwise the field starts small and
    // the mode is not switched to `EARTH` here; until it is, `update` moves neither enemies nor
    // player.
    if (startEarth) {
        field.normalSize();
        set_nowMode(ModeType::EARTH);
        PageManager::earth->visibleMenu();
    } else {
        field.smallSize();
    }
    PageManager::earth->isSetMap = true;
    if (!tutorialInit) {
        GameConfig::tutorial->setReturnPoint();
        tutorialInit = true;
    }
}

void GameLogic::pauseEnemies(bool value) {
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(value);
    }
}

void GameLogic::pauseField(bool value) {
    if (GameConfig::fieldMap) {
        GameConfig::fieldMap->enemyPause(value);
        GameConfig::fieldMap->playerPause(value);
    }
}

void GameLogic::idlingOff() {
    GameConfig::fieldMap->set_isIdling(false);
}

void GameLogic::earthOpeningAnimation() {
    GameConfig::fieldMap->openingAnimation();
}

void GameLogic::returnHome() {
    // From now on, a stage entered in this run counts as a landing and no longer as a resumed one.
    startEarth = false;
    PageManager::earth->onBackPage();
    initializeData->sid = 0;
    GameConfig::soundManager->bgmRequest(BgmKind::Zevudize);
    set_nowMode(ModeType::HOME);
}

void GameLogic::searchRoute() {
    set_nowState(StateType::EarthMoveCheck);
    // The current stamina goes along as the limit for the routes. `cancelRoute` comes back here to
    // start the choice afresh.
    GameConfig::fieldMap->searchRoute(GameConfig::userData->status->staminaNow);
}

void GameLogic::setNextPoint() {
    set_nowState(StateType::EarthSetNextPoint);
    // The enemies stand still while the player chooses; closing the dialog lets them go again.
    GameConfig::fieldMap->enemyPause(true);
    GameConfig::fieldMap->checkRoute();
}

void GameLogic::selectRoute(int num, Point playerPoint) {
    set_nowState(StateType::EarthSelectRoute);
    PageManager::earth->subButtons->set_visible(false);
    // An action that is not on offer becomes an empty callback. With `num` 0 only the confirm
    // button acts, and it cancels; with 1 there are cancel and decide; from 2 on, left and right
    // join them.
    const auto offer = [this](bool offered, void (GameLogic::*action)()) {
        return offered ? Callback<>(bind(this, action)) : Callback<>();
    };
    RouteMessageDialog& dialog = *PageManager::earth->routeMessageDialog;
    // Up to and including this tutorial step, the player cannot back out through the cancel
    // button.
    dialog.cancelBt->set_isEnabled(GameConfig::tutorial->step > Tutorial::EarthFieldConstStep);
    dialog.confirmBtCallback = offer(num == 0, &GameLogic::cancelRoute);
    dialog.cancelBtCallback = offer(num > 0, &GameLogic::cancelRoute);
    dialog.decideBtCallback = offer(num > 0, &GameLogic::decideRoute);
    dialog.leftBtCallback = offer(num > 1, &GameLogic::leftRoute);
    dialog.rightBtCallback = offer(num > 1, &GameLogic::rightRoute);
    // The dialog knows three layouts, 0 to 2, so five routes are shown like two.
    dialog.confirm(std::min(num, 2), playerPoint);
    GameConfig::fieldMap->get_blackMaskSp()->set_visible(true);
}

void GameLogic::leftRoute() {
    GameConfig::fieldMap->changeLeftRoute();
}

void GameLogic::rightRoute() {
    GameConfig::fieldMap->changeRightRoute();
}

void GameLogic::cancelRoute() {
    // Puts the state back to `EarthMoveCheck` before the dialog closes, since the closing looks at
    // the state to decide about the enemies.
    searchRoute();
    closeRouteChoice();
    PageManager::earth->subButtons->set_visible(true);
}

void GameLogic::moveCancel() {
    // Only a choice still in progress can be dropped. A move already sent to the server, or a
    // search, keeps its state and its route.
    if (nowState == StateType::EarthMoveCheck || nowState == StateType::EarthSelectRoute) {
        set_nowState(StateType::EarthNone);
        GameConfig::fieldMap->nowRouteClear();
    }
}

void GameLogic::decideRoute() {
    const std::vector<int> route = GameConfig::fieldMap->moveRouteSet();
    // Without a route nothing has changed yet: the dialog stays open and the server is not called.
    if (route.empty()) {
        return;
    }
    if (atStep(TutorialStep::EARTH_MOVE_CONFIRM)) {
        GameConfig::tutorial->earthMoveStart();
    }
    set_nowState(StateType::EarthMoveStart);
    closeRouteChoice();
    // The server receives two JSON lists, the key nodes picked out of the route and the complete
    // route.
    GameConfig::transmission->stageServiceMoveStart(IdList::toJson(GameConfig::fieldMap->getKeyNode(route)),
                                                    IdList::toJson(route),
                                                    bind(this, &GameLogic::onStageServiceMoveStartResult));
}

bool GameLogic::onStageServiceMoveStartResult(const ServiceResult& answer) {
    if (atStep(TutorialStep::EARTH_RETURN_SELECT)) {
        GameConfig::tutorial->earthReturnMove();
    }
    if (answer.succeeded()) {
        moveRouteStart();
    } else {
        // A refusal is settled here without an alert: the route goes, the buttons return and the
        // player is offered stamina.
        GameConfig::fieldMap->nowRouteClear();
        restoreButtons();
        PageManager::earth->openStaminaDialog();
    }
    return true;
}

void GameLogic::moveRouteStart() {
    // Does not move the figure yet. It asks for a sync first, and the handler of that answer
    // starts the walk through the field's method of the same name.
    GameConfig::transmission->stageServiceSyncData(bind(this, &GameLogic::onStageServiceSyncDataResult));
}

bool GameLogic::onStageServiceSyncDataResult(const ServiceResult& answer) {
    if (!accept(answer)) {
        return false;
    }
    // The stamina and the friends' positions are brought up to date before the walk begins.
    syncData->setData(answer);
    setStamina(syncData->stamina_now);
    GameConfig::fieldMap->setFriendNodes(syncData->friend_nodes);
    GameConfig::fieldMap->moveRouteStart();
    return true;
}

void GameLogic::setPlayerNowNode(const Ref<Node>& node) {
    playerNowNode = node;
    // Only records the type for a later `restoreButtons`; `moveComplete` is what changes the
    // buttons at once.
    PageManager::earth->nowBlockType = node->type;
}

void GameLogic::moveComplete(const Ref<Node>& node) {
    set_nowState(StateType::EarthMoveEnd);
    GameConfig::fieldMap->changeFormation(node->id);
    // Set before the server is told, because a following `search` sends this node's id.
    playerNowNode = node;
    GameConfig::fieldMap->nowRouteClear();
    PageManager::earth->changeButtonType(node->type);
    GameConfig::transmission->stageServiceMoveEnd(node->id, bind(this, &GameLogic::onStageServiceMoveEndResult));
}

bool GameLogic::onStageServiceMoveEndResult(const ServiceResult& answer) {
    if (!accept(answer)) {
        return false;
    }
    // Any event other than a town replaces the old offer with an absent value, so the last town's
    // shop does not follow the player.
    shopList = answer["event_type"].toLeadingInt() == EVENT_TOWN ? answer["shop_list"] : Value();
    if (atStep(TutorialStep::EARTH_MOVE_START)) {
        GameConfig::tutorial->earthMoveEnd();
    } else if (atStep(TutorialStep::EARTH_RETURN_MOVE)) {
        GameConfig::tutorial->earthReturnEnd();
    }
    return true;
}

void GameLogic::search() {
    set_nowState(StateType::EarthSearchWait);
    // Clears the previous find. Otherwise `showFind` could open a dialog for it when the new timer
    // ends before the new answer.
    searchType.reset();
    GameConfig::fieldMap->searchWait();
    GameConfig::transmission->stageServiceSearchStart(bind(this, &GameLogic::onStageServiceSearchStartResult));
}

bool GameLogic::onStageServiceSearchStartResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        PageManager::waitWindow->wait(false);
        // Undoes the field's waiting pose from `search`; no timer has started yet, and the second
        // server call is not made.
        GameConfig::fieldMap->searchCancel();
        restoreButtons();
        PageManager::earth->openStaminaDialog();
        return true;
    }
    set_nowState(StateType::EarthSearchStart);
    // A countdown of 0 in the answer leaves the header's recovery timer as it is.
    setStamina(answer["stamina_now"].toInt(), answer["nextRecoveryStaminaSec"].toInt());
    GameConfig::fieldMap->searchStart(GameConfig::searchTime);
    // The find is fetched while the timer runs.
    GameConfig::transmission->stageServiceSearchEnd(playerNowNode->id,
                                                    bind(this, &GameLogic::onStageServiceSearchEndResult));
    return true;
}

bool GameLogic::onStageServiceSearchEndResult(const ServiceResult& answer) {
    if (!accept(answer)) {
        return false;
    }
    searchType = answer["event_type"].toLeadingInt();
    if (atStep(TutorialStep::EARTH_SEARCH_WAIT)) {
        // In this tutorial step the find counts as items, whatever event type the server reported.
        searchType = EVENT_ITEMS;
        GameConfig::tutorial->earthItemGet();
    }
    if (searchType == EVENT_ITEMS) {
        // The find is handed to the page before `showFind`, which may open the dialog straight
        // away.
        PageManager::earth->getItem(answer["successItemData"]);
    } else if (searchType == EVENT_CARDS) {
        PageManager::earth->getCard(answer["successCardData"]);
    }
    showFind();
    return true;
}

void GameLogic::searchComplete() {
    set_nowState(StateType::EarthSearchEnd);
    showFind();
}

/// The timer and the answer may come in either order; the later one opens the dialog.
void GameLogic::showFind() {
    // If the answer arrives two seconds into a search of five, `searchType` is set but the state
    // is still `EarthSearchStart`, so this returns; `searchComplete` then calls again and passes.
    // With a slow answer the state is ready first and the unset `searchType` holds the dialog
    // back.
    if (nowState != StateType::EarthSearchEnd || !searchType) {
        return;
    }
    if (searchType == EVENT_ITEMS) {
        PageManager::earth->openGetItemDialog();
    } else if (searchType == EVENT_CARDS) {
        PageManager::earth->openGetCardDialog();
    } else {
        // Any other find opens no dialog, so the buttons have to come back here.
        restoreButtons();
    }
}

void GameLogic::enemyCatchReady(int enemyId) {
    GameConfig::transmission->stageServiceTouchAI(enemyId);
}

// The answer settles the touch in one of two ways. A barrier makes the field skip the catch and
// leaves a route choice or move untouched; otherwise the choice, the sub buttons and the open
// dialogs are cleared away before the catch starts.
void GameLogic::enemyCatchStart(const ServiceResult& answer) {
    if (answer["useBarrier"].toBool()) {
        // The remaining number is taken from the server rather than counted down locally.
        GameConfig::userData->status->barrierNum = answer["barrierNum"].toInt();
        PageManager::earth->barrierBt->setNum();
        GameConfig::fieldMap->enemyCatchSkip();
        GameConfig::soundManager->seRequest(SeKind::Cancel);
        return;
    }
    // Read before `moveCancel`, which replaces this state with `EarthNone`; asked afterwards, the
    // test would always fail and the dialog would stay open.
    const bool choosingRoute = nowState == StateType::EarthSelectRoute;
    moveCancel();
    if (choosingRoute) {
        closeRouteChoice();
    }
    PageManager::earth->subButtons->set_visible(false);
    PageManager::earth->clearDialog();
    GameConfig::fieldMap->enemyCatchStart();
}

void GameLogic::enemyCatchComplete(int enemyId) {
    GameConfig::transmission->stageServiceAttackAI(enemyId);
}

void GameLogic::enemyCatchEnd(const ServiceResult& answer) {
    std::vector<Ref<BaseData>> lost;
    // Cards come before items in the one list. The page is called even when nothing was lost and
    // the list is empty.
    appendLosses(lost, answer["removeCard"], "card_id", GameConfig::master->cardMaster.map);
    appendLosses(lost, answer["removeItem"], "item_id", GameConfig::master->itemMaster.map);
    PageManager::earth->raidItem(lost);
}

void GameLogic::catchNext() {
    GameConfig::fieldMap->enemyCatchNext();
}

void GameLogic::blockInfo(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& friends) {
    PageManager::earth->onGridInformation(node, friends);
}

void GameLogic::buyRecipe(int recipeId) {
    // Rebuilds the offer without the bought recipe: of the ids 3, 5 and 7, buying 5 leaves 3 and
    // 7. Every row with that id goes, and an unknown id leaves the same rows.
    Value left = Value::list();
    for (const Value& row : shopList["recipeList"].items()) {
        if (row["id"].toLeadingInt() != recipeId) {
            left.push(row);
        }
    }
    shopList.set("recipeList", left);
}

} // namespace game
