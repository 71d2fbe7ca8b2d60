/*
 * Joins an enemy's key nodes into a full walk by a breadth-first search from each key to the next.
 * With two-way links 1-2-3 and the keys 1 and 3, the walk is 1, 2, 3, and END_LOOP adds 2, 1.
 */
#include "game/view/fieldMap/node/EnemyRoute.h"

#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"

namespace game {

EnemyRoute::EnemyRoute(const Ref<NodeMap>& graph) : nodeMap(graph) {}

void EnemyRoute::calcRoute() {
    routes.clear();
    if (routeKeys.empty()) {
        return;
    }
    routes.push_back(routeKeys.front());
    for (size_t index = 1; index < routeKeys.size(); ++index) {
        search(routeKeys[index - 1], routeKeys[index]);
    }
    if (endType == END_LOOP) {
        search(routeKeys.back(), routeKeys.front());
    } else if (endType == END_NEXT && endNext >= 0 && endNext < std::ssize(routeKeys) - 1) {
        search(routeKeys.back(), routeKeys[endNext]);
    }
}

void EnemyRoute::search(int start, int goal) {
    if (!nodeMap->nodeById(start) || !nodeMap->nodeById(goal)) {
        return;
    }
    // By node id; 0 until the flood gets there.
    std::vector<int> cameFrom(nodeMap->nodes.size());
    // The start points to itself so that the flood does not enter it again; valid ids begin at 1,
    // which leaves 0 free as the mark.
    cameFrom[start] = start;
    std::vector<int> queue{start};
    for (size_t head = 0; head < queue.size() && cameFrom[goal] == 0; ++head) {
        for (const int link : nodeMap->nodes[queue[head]]->onNodeId) {
            if (cameFrom[link] == 0) {
                cameFrom[link] = queue[head];
                queue.push_back(link);
            }
        }
    }
    std::vector<int> wayBack;
    // An unreached goal still has 0 and adds nothing; neither does a goal equal to the start.
    for (int id = goal; id != start && cameFrom[id] != 0; id = cameFrom[id]) {
        wayBack.push_back(id);
    }
    routes.insert(routes.end(), wayBack.rbegin(), wayBack.rend());
}

} // namespace game
