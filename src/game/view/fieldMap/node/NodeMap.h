#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <map>

namespace game {

class Node;
class Route;
class RouteMap;

/// A stage's node graph. It finds what the stamina can reach, lists the routes to a node and draws them.
class NodeMap : public Sprite {
public:
    using NodeIds = std::vector<int>;

    /// Reads a node file. Throws when it has no node, a node is out of its place, or a link leads nowhere.
    explicit NodeMap(std::string_view csv);

    /// Null when the stage has no such node.
    Ref<Node> nodeById(int id) const;
    Ref<Node> nodeAt(Point cell) const;

    /// Lights what can be reached from `nowNodeId`.
    void searchRoute(int stamina);
    /// The distinct routes from the player to a node, through what the latest search reached.
    std::vector<NodeIds> findRoutes(const Ref<Node>& destination) const;
    /// Draws those routes, chooses the first and gives their number.
    int checkRoute(const Ref<Node>& startNode);
    /// These choose the next or the previous route, round and round.
    void rightNext();
    void leftNext();
    /// Leaves only the chosen route lit and gives it; empty when there is none.
    NodeIds moveRoute();
    /// Takes the circles and the lights away.
    void routeClear();

    /// A node's id is its place in this list.
    std::vector<Ref<Node>> nodes;
    /// Where searches start.
    int nowNodeId = 1;

private:
    /// Where the latest search found a node; a layer holds the nodes that are equally many hops away.
    struct Place {
        int layer = 0;
        int index = 0;
    };

    static constexpr int maxSearchLevel = 5;

    void checkNodes() const;
    std::vector<Ref<Node>> nextLayer(int cap);
    NodeIds linksBelow(const Node& node, int layerBound) const;
    void grow(Route& entry, Route& root) const;
    Ref<RouteMap> drawRoute(NodeIds route) const;
    void choose(int index);
    void unlightReach() const;

    std::map<std::pair<double, double>, Ref<Node>> addressMap;
    std::vector<std::vector<Ref<Node>>> searchNode;
    /// By node id.
    std::vector<std::optional<Place>> searchNodeDic;
    Ref<Node> destinationNode;
    std::vector<Ref<RouteMap>> routeMaps;
    int nowRouteNum = 0;
    Ref<Sprite> routeLayer;
};

} // namespace game
