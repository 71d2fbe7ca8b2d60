/*
 * Passes the choice of a move between the node map, which finds and holds the routes, and the
 * player's unit, which walks the chosen one. The map is redrawn after a search, an offer, a choice
 * or a clearing.
 */
#include "game/view/fieldMap/FieldMap.h"

#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"

namespace game {

void FieldMap::searchRoute(int stamina) {
    nowNodeMap->searchRoute(stamina);
    draw();
}

void FieldMap::checkRoute() {
    // With no stop selected the game logic is still told, with a count of 0.
    const int count = selectNode ? nowNodeMap->checkRoute(selectNode) : 0;
    GameConfig::gameLogic->selectRoute(count, player->localToGlobal({}));
    draw();
}

void FieldMap::changeLeftRoute() {
    nowNodeMap->leftNext();
}

void FieldMap::changeRightRoute() {
    nowNodeMap->rightNext();
}

std::vector<int> FieldMap::moveRouteSet() {
    std::vector<int> nodeIds = nowNodeMap->moveRoute();
    player->moveRoute.assign(nodeIds.begin(), nodeIds.end());
    draw();
    return nodeIds;
}

std::vector<int> FieldMap::getKeyNode(const std::vector<int>& nodeIds) const {
    std::vector<int> stops;
    // Starting at 1 skips the starting node, and an empty route gives an empty list.
    for (size_t index = 1; index < nodeIds.size(); ++index) {
        if (isStop(nowNodeMap->nodes.at(nodeIds[index])->type)) {
            stops.push_back(nodeIds[index]);
        }
    }
    return stops;
}

void FieldMap::moveRouteStart() {
    player->begin(StateType::EarthMoveStart);
}

void FieldMap::nowRouteClear() {
    player->moveRoute.clear();
    nowNodeMap->routeClear();
    draw();
}

} // namespace game
