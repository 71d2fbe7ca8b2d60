#pragma once

#include "game/Prelude.h"

namespace game {

class NodeMap;

/// The nodes that an enemy walks: given whole, or joined up from a few key nodes.
class EnemyRoute : public Object {
public:
    /// The values of `endType`: back to the first key, stop on the last, or on to key number `endNext`.
    static constexpr int END_LOOP = 0;
    static constexpr int END_BACK = 1;
    static constexpr int END_NEXT = 2;

    explicit EnemyRoute(const Ref<NodeMap>& graph);

    /// Fills `routes` with the shortest paths from key to key.
    void calcRoute();

    int stageID = 0;
    int routeID = 0;
    int endType = END_LOOP;
    int endNext = 0;
    std::vector<int> routeKeys;
    std::vector<int> routes;

private:
    /// Appends the path with the fewest hops, without its first node; nothing when there is none.
    void search(int start, int goal);

    Ref<NodeMap> nodeMap;
};

} // namespace game
