/*
 * Makes the figures, places them on the nodes and runs them frame by frame. The units are made
 * once and reused: `placeCharactersAtStart` ties the enemies and the player to the stage's node
 * map, and the server's data then moves them and brings the enemies and friends in. Being a child
 * of `character` is what counts as being on the field, so updates, pauses and sorting pass over
 * the units that are elsewhere. During the opening tutorial, scripted places and states override
 * those from the server.
 */
#include "game/view/fieldMap/FieldMap.h"

#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/datas/UserData.h"
#include "game/view/character/CharacterBalloon.h"
#include "game/view/character/CharacterManager.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/character/FriendUnit.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"
#include "platform/clip/Clip.h"

#include <algorithm>

namespace game {

namespace {

constexpr int SHIP_NODE = 1;

// The step compared with counts as over, which makes this the exact opposite of `viewIsFixed` in
// the camera's file.
bool tutorialIsOver() {
    return GameConfig::tutorial->step >= Tutorial::EarthFieldConstStep;
}

/// Whether `first` is drawn behind `second`.
bool lowestNum(const CharacterUnit* first, const CharacterUnit* second) {
    return std::pair(first->sortInt, first->sortSecondInt) < std::pair(second->sortInt, second->sortSecondInt);
}

} // namespace

// Meant to run once, since a second call would append another set of units. The slot given to a
// friend has to match its index in `friends`, because `changeFormation` finds the unit again by
// that number.
void FieldMap::onLoadCharacterComplete() {
    player = make<PlayerUnit>(0);
    player->set_raidMc(characterManager->getRaid());
    player->set_exclamationMc(characterManager->getExclamation());
    player->set_searchMc(characterManager->getSearchMc());
    player->set_barrierMc(characterManager->getBarrier());
    player->set_departureMc(characterManager->getDeparture());
    player->set_mc(characterManager->getCharacter());
    animationLayer->addChild(player->balloonA);
    animationLayer->addChild(player->balloonB);
    fightUnit = player->fightSprite;
    animationLayer->addChild(fightUnit);
    for (int slot = 0; slot < enemyMax; ++slot) {
        enemys.push_back(make<EnemyUnit>(slot));
        enemys.back()->set_mc(characterManager->getCharacter());
        enemys.back()->player = player;
    }
    for (int slot = 0; slot < friendMax; ++slot) {
        friends.push_back(make<FriendUnit>(slot));
        friends.back()->set_mc(characterManager->getCharacter());
    }
    PageManager::earth->setDialogAnimation(characterManager);
}

bool FieldMap::isOnField(const CharacterUnit& unit) const {
    return unit.get_parent() == character;
}

// The name lives in a layer of its own, so the two are added together, and taking a unit off the
// field means removing both.
void FieldMap::putOnField(CharacterUnit& unit) {
    if (!isOnField(unit)) {
        character->addChild(&unit);
        characterName->addChild(unit.nameSp);
    }
}

// Empties the field and puts only the player back. The enemies are parked on node 0 off the field
// until `setEnemyNodes` brings them in. The node map is handed over before `standOn`, which is
// given no more than a node's number.
void FieldMap::placeCharactersAtStart() {
    character->removeChildren();
    characterName->removeChildren();
    friendMap.clear();
    for (const auto& enemy : enemys) {
        enemy->init();
        enemy->nodeMap = nowNodeMap;
        enemy->set_enemyRoute(make<EnemyRoute>(nowNodeMap));
        enemy->standOn(0);
    }
    player->init();
    player->nodeMap = nowNodeMap;
    setPlayerNode(SHIP_NODE);
    player->setMotion(MotionName::Normal);
    putOnField(*player);
    GameConfig::gameLogic->setPlayerNowNode(nowNodeMap->nodeById(SHIP_NODE));
    setPositionToCenter(player->get_nowPosition());
}

void FieldMap::placeCharactersFromServer(const Ref<InitializeData>& initializeData) {
    // Without data the figures stay as they were placed at the start.
    if (!initializeData) {
        return;
    }
    setPlayerNode(initializeData->my_node);
    player->setMotion(MotionName::Normal);
    GameConfig::gameLogic->moveComplete(nowNodeMap->nodeById(initializeData->my_node));
    setPositionToCenter(player->get_nowPosition());
    if (tutorialIsOver()) {
        GameConfig::userData->status->barrierNum > 0 ? barrierOn() : barrierOff();
    }
    setEnemyNodes(initializeData->ai_nodes);
}

void FieldMap::setEnemyNodes(const std::vector<EnemyInformation>& ai_nodes) {
    // The shorter list decides: with three entries only slots 0 to 2 are set and the other enemies
    // are left as they are, while entries beyond the last unit are ignored.
    for (size_t slot = 0; slot < std::min(ai_nodes.size(), enemys.size()); ++slot) {
        setEnemyNode(*enemys[slot], ai_nodes[slot]);
    }
}

void FieldMap::setEnemyNode(EnemyUnit& enemy, const EnemyInformation& ai) {
    enemy.get_enemyRoute()->routes = ai.route;
    // The counter is the node's index on the route: on 4, 7, 9 an enemy at node 7 gets 1. If the
    // route passes the node twice, the first place counts.
    if (const auto found = std::ranges::find(ai.route, ai.node); found != ai.route.end()) {
        enemy.routeCounter = static_cast<int>(found - ai.route.begin());
    }
    enemy.standOn(ai.node);
    enemy.reStart(toInt(GameConfig::gameLogic->secondPitch * GameConfig::enemySpeed));
    if (!tutorialIsOver()) {
        // Comes after the server's values, because it replaces the node, the counter and the state
        // set from them.
        scriptEnemy(enemy);
    }
    putOnField(enemy);
}

/// Puts an enemy where the opening tutorial has it at the present step.
void FieldMap::scriptEnemy(EnemyUnit& enemy) {
    // An enemy beyond the end of the scripted list keeps the node that the server gave.
    if (enemy.id < std::ssize(Tutorial::EarthFieldEnemyNode)) {
        enemy.standOn(Tutorial::EarthFieldEnemyNode[enemy.id]);
    }
    enemy.nowState = StateType::TutorialWait;
    enemy.routeCounter = 0;
    enemy.setMotion(MotionName::Get);
    enemy.direction = CharacterUnit::REAR;
    // The other enemies just wait; only the first one has scripted routes.
    if (enemy.id != 0) {
        return;
    }
    const int step = GameConfig::tutorial->step;
    std::vector<int>& routes = enemy.get_enemyRoute()->routes;
    // The steps are compared by order. Before the rucksack closes the first route applies, and the
    // enemy sets out only once the second crib notes have ended. After that it stands at the head
    // of the second route and sets out from the return move on.
    if (step < TutorialStep::EARTH_RUCKSACK_CLOSE) {
        routes.assign(Tutorial::EarthFieldEnemyRoute01.begin(), Tutorial::EarthFieldEnemyRoute01.end());
        if (step > TutorialStep::EARTH_CRIBNOTES02_END) {
            enemy.routeCounter = 1;
            enemy.nowState = StateType::TutorialStart;
        }
    } else {
        routes.assign(Tutorial::EarthFieldEnemyRoute02.begin(), Tutorial::EarthFieldEnemyRoute02.end());
        enemy.standOn(routes.front());
        if (step >= TutorialStep::EARTH_RETURN_MOVE) {
            enemy.nowState = StateType::TutorialStart;
        }
    }
}

void FieldMap::setFriendNodes(const Friends& datas) {
    if (GameConfig::tutorial->EarthFieldFieldMoveWait) {
        return;
    }
    friendMap.clear();
    for (const auto& unit : friends) {
        // A slot past the end of the list counts as empty.
        const Ref<FriendInformation> info = unit->id < std::ssize(datas) ? datas[unit->id] : nullptr;
        if (!info) {
            unit->removeFromParent();
            unit->nameSp->removeFromParent();
            continue;
        }
        // Lets `changeFormation` get from an entry in `friendMap` back to its unit.
        info->instanceId = unit->id;
        friendMap[info->node].push_back(info);
        unit->setData(*info);
        unit->nodeMap = nowNodeMap;
        unit->standOn(info->node);
        unit->setMotion(MotionName::Normal);
        putOnField(*unit);
    }
    // Has to wait until the groups are complete, as their sizes go into the formation.
    changeFormation(GameConfig::gameLogic->playerNowNode->id);
}

void FieldMap::changeFormation(int playerNode) {
    for (const auto& [node, group] : friendMap) {
        int place = 0;
        for (const auto& info : group) {
            // Places count from 1: three friends on one node get a size of 3 and the places 1, 2
            // and 3.
            friends.at(info->instanceId)->setFormation(static_cast<int>(group.size()), node == playerNode, ++place);
        }
    }
}

void FieldMap::setCharacterGrid(CharacterUnit& unit, Point cell) {
    unit.setPosition(IsoUtility::isoGridToScreen(cell));
}

void FieldMap::enemyUpdate(int hopLength) {
    for (const auto& enemy : enemys) {
        if (isOnField(*enemy)) {
            enemy->update(hopLength);
        }
    }
}

void FieldMap::playerUpdate(int hopLength) {
    player->update(hopLength);
    for (const auto& unit : friends) {
        if (isOnField(*unit)) {
            unit->update(hopLength);
        }
    }
}

void FieldMap::characterSort() {
    sortMap.clear();
    for (const auto& child : character->get_children()) {
        CharacterUnit* unit = child.as<CharacterUnit>();
        const Point at = unit->get_figurePosition();
        // The row outweighs the column: with a width of 1000, a figure at (900, 3) gets 3900 and
        // one at (10, 4) gets 4010, so the lower one is drawn in front.
        unit->sortInt = toInt(fieldSize.get_width() * at.y + at.x);
        // Equal units keep their order, so that they do not flicker.
        sortMap.insert(std::ranges::upper_bound(sortMap, unit, lowestNum), unit);
    }
    // Adding a child again moves it to the top, so adding them from back to front gives the order.
    // This is a loop of its own because it rearranges the list that the first one walks through.
    for (CharacterUnit* unit : sortMap) {
        character->addChild(unit);
    }
    if (fightUnit) {
        animationLayer->addChild(fightUnit);
    }
}

void FieldMap::enemyPause(bool value) {
    const auto flow = GameConfig::gameLogic->nowState;
    const bool choosing = flow == StateType::EarthSetNextPoint || flow == StateType::EarthSelectRoute;
    for (const auto& enemy : enemys) {
        if (isOnField(*enemy)) {
            // Passing false does not by itself let the enemies go. `player` needs no check, since
            // it is made before any enemy.
            enemy->pause(value || choosing || player->isSearching());
        }
    }
}

void FieldMap::enemyRestart() {
    for (const auto& enemy : enemys) {
        // Scripted enemies are left to the tutorial's steps.
        if (tutorialIsOver() && isOnField(*enemy)) {
            enemy->walkOn();
        }
    }
}

void FieldMap::playerPause(bool value) {
    // This can be called before the units are made, unlike the search and catch calls below, which
    // need the player.
    if (player) {
        player->pause(value);
    }
}

void FieldMap::searchWait() {
    player->begin(StateType::EarthSearchWait);
}

void FieldMap::searchStart(int searchTime) {
    // Set first, so that the time is in place when the state begins.
    player->searchMaxTime = searchTime;
    player->begin(StateType::EarthSearchStart);
}

void FieldMap::searchCancel() {
    player->begin(StateType::EarthWait);
}

void FieldMap::enemyCatchStart() {
    player->enemyCatchStart();
}

void FieldMap::enemyCatchSkip() {
    player->enemySkip();
}

void FieldMap::enemyCatchNext() {
    player->enemyCatchNext();
}

void FieldMap::barrierOn() {
    if (player) {
        player->barrierOn();
    }
}

void FieldMap::barrierOff() {
    if (player) {
        player->barrierOff();
    }
}

void FieldMap::setExclamation(int exclamation) {
    player->setExclamation(exclamation);
}

void FieldMap::setLocket(const Ref<Node>& node) {
    player->setLocket(*node);
}

void FieldMap::openingAnimation() {
    player->openingAnimation();
}

void FieldMap::set_isIdling(bool value) {
    if (player) {
        player->set_isIdling(value);
    }
}

void FieldMap::setPlayerData() {
    if (player) {
        player->setData();
    }
}

// Keeps the node map and the figure on the same node. The game logic is not told; callers do that
// themselves.
void FieldMap::setPlayerNode(int nodeId) {
    nowNodeMap->nowNodeId = nodeId;
    player->standOn(nodeId);
}

} // namespace game
