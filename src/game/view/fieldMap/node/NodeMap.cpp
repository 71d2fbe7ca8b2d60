/*
 * Searches a stage's node graph in two passes. searchRoute floods outward from the player and
 * leaves layers of reached nodes, along with each node's place in them. findRoutes then grows a
 * tree from the destination back to the player through those places, and checkRoute draws a
 * RouteMap for each path found. The player steps through these, and moveRoute gives the chosen
 * one. The routes rest on the latest search, so searchRoute has to run before checkRoute.
 */
#include "game/view/fieldMap/node/NodeMap.h"

#include "game/asset/AssetLoader.h"
#include "game/config/ConfigData.h"
#include "game/core/GameConfig.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/Route.h"
#include "game/view/fieldMap/node/RouteMap.h"
#include "platform/base/Text.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace game {

namespace {

Ref<Image> circleAt(Point corner, std::string_view name) {
    const auto circle = GameConfig::assetLoader->image(name);
    circle->moveTo(corner.x - circle->get_width() / 2, corner.y);
    return circle;
}

} // namespace

NodeMap::NodeMap(std::string_view csv) : nodes{make<Node>()}, routeLayer(make<Sprite>()) {
    for (const std::string& line : text::split(csv, "\n")) {
        // The index runs one node behind, so what follows the last line break is never entered.
        addressMap[{nodes.back()->addressX, nodes.back()->addressY}] = nodes.back();
        nodes.push_back(make<Node>(line));
    }
    checkNodes();
    searchNodeDic.resize(nodes.size());
    addChild(routeLayer);
}

void NodeMap::checkNodes() const {
    const auto exists = [this](int id) { return nodeById(id) != nullptr; };
    // Text that ends in a line break leaves an extra node with id 0, which is not checked: three
    // lines give five entries with the placeholder, and the last one checked is 3. For an empty
    // file node 1 is still checked, and so it throws.
    const int last = static_cast<int>(nodes.size()) - (nodes.back()->id == 0 ? 2 : 1);
    for (int id = 1; id <= std::max(last, 1); ++id) {
        if (!exists(id) || !std::ranges::all_of(nodes[id]->onNodeId, exists)) {
            throw std::runtime_error("Line " + std::to_string(id) + " is no node of this stage.");
        }
    }
}

Ref<Node> NodeMap::nodeById(int id) const {
    return id > 0 && id < std::ssize(nodes) && nodes[id]->id == id ? nodes[id] : nullptr;
}

Ref<Node> NodeMap::nodeAt(Point cell) const {
    const auto found = addressMap.find({cell.x, cell.y});
    return found != addressMap.end() ? found->second : nullptr;
}

void NodeMap::searchRoute(int stamina) {
    // The old lights go out first, since they are found through the layers that are replaced
    // below.
    routeClear();
    const int cap = std::min(ConfigData::affordableSteps(stamina), maxSearchLevel);
    const Ref<Node> start = nodes.at(nowNodeId);
    start->nodeLevel = 0;
    std::ranges::fill(searchNodeDic, std::nullopt);
    searchNodeDic[nowNodeId] = Place();
    searchNode = {{start}};
    // The last layer is empty and stays in the list, so the list's size is greater than every
    // layer number in use.
    while (!searchNode.back().empty()) {
        searchNode.push_back(nextLayer(cap));
    }
}

std::vector<Ref<Node>> NodeMap::nextLayer(int cap) {
    std::vector<Ref<Node>> layer;
    for (const auto& from : searchNode.back()) {
        for (const int id : from->onNodeId) {
            // The first link to arrive fixes a node's layer and level, which also ends the flood
            // on cyclic graphs. Layers count hops and levels count stamina: a stop behind one road
            // lies in layer 2 at level 1. With a cap of 1, the links of that stop are not
            // followed.
            if (searchNodeDic[id] || from->nodeLevel >= cap) {
                continue;
            }
            const Ref<Node>& node = nodes[id];
            const bool free = node->type == BlockType::Road || node->type == BlockType::Image;
            node->nodeLevel = from->nodeLevel + (free ? 0 : 1);
            node->highlight(true);
            searchNodeDic[id] = Place{static_cast<int>(searchNode.size()), static_cast<int>(layer.size())};
            layer.push_back(node);
        }
    }
    return layer;
}

/// The node's links that lie in a layer below the bound, the farthest layer first.
NodeMap::NodeIds NodeMap::linksBelow(const Node& node, int layerBound) const {
    NodeIds links = node.onNodeId;
    std::erase_if(links, [&](int id) { return !searchNodeDic[id] || searchNodeDic[id]->layer >= layerBound; });
    std::ranges::sort(links, {},
                      [&](int id) { return std::pair(-searchNodeDic[id]->layer, searchNodeDic[id]->index); });
    return links;
}

// Adds all children of an entry before it goes deeper, so a direct link to the player is listed
// ahead of detours from the same entry. Below the root's children each step lowers the bound by
// one, so the recursion ends: a first node in layer 3 may go on to layers 0 to 2, its child to 0
// and 1, and that child's child only to 0.
void NodeMap::grow(Route& entry, Route& root) const {
    const bool atRoot = &entry == &root;
    for (const int id : linksBelow(*entry.node, entry.searchLevel)) {
        if (entry.searchNodeDic[id]) {
            continue;
        }
        const int layer = searchNodeDic[id]->layer;
        const auto child = make<Route>(nodes[id]);
        // The parent is a weak link because next owns the children; the tree lives as long as the
        // root in findRoutes.
        child->parent = &entry;
        // Each side of the destination starts afresh, with as many hops left as it is away from the player.
        child->searchLevel = atRoot ? layer : entry.searchLevel - 1;
        child->searchNodeDic = atRoot ? std::vector<bool>(nodes.size()) : entry.searchNodeDicClone();
        child->searchNodeDic[id] = true;
        entry.next.push_back(child);
        if (layer == 0) {
            root.lastRoutes.push_back(child);
        }
    }
    for (const auto& child : entry.next) {
        if (searchNodeDic[child->node->id]->layer > 0) {
            grow(*child, root);
        }
    }
}

std::vector<NodeMap::NodeIds> NodeMap::findRoutes(const Ref<Node>& destination) const {
    const auto routeRoot = make<Route>(destination);
    // Above every layer, so each link that the search has reached may start a branch.
    routeRoot->searchLevel = static_cast<int>(searchNode.size());
    routeRoot->searchNodeDic.resize(nodes.size());
    routeRoot->searchNodeDic.at(destination->id) = true;
    grow(*routeRoot, *routeRoot);

    std::vector<NodeIds> routes;
    std::set<NodeIds> seen;
    for (const auto& last : routeRoot->lastRoutes) {
        // A branch may pass through the destination on its way; the route ends where it first gets there.
        NodeIds route{last->node->id};
        for (const Route* entry = last; entry->node->id != destination->id;) {
            entry = entry->parent.get();
            route.push_back(entry->node->id);
        }
        if (seen.insert(route).second) {
            routes.push_back(std::move(route));
        }
    }
    return routes;
}

int NodeMap::checkRoute(const Ref<Node>& startNode) {
    routeLayer->set_visible(true);
    // This leaves the layers of the search in place, which findRoutes needs, and sets nowRouteNum
    // to 0 for choose.
    routeClear();
    destinationNode = startNode;
    for (NodeIds& route : findRoutes(startNode)) {
        routeMaps.push_back(drawRoute(std::move(route)));
        routeLayer->addChild(routeMaps.back());
    }
    choose(0);
    return static_cast<int>(routeMaps.size());
}

Ref<RouteMap> NodeMap::drawRoute(NodeIds route) const {
    const auto drawn = make<RouteMap>(std::move(route));
    for (const int id : drawn->routes) {
        const Point corner = nodes[id]->get_position();
        drawn->setOnParts(circleAt(corner, "EarthRouteCircleRed"));
        drawn->setOffParts(circleAt(corner, "EarthRouteCircleGray"));
        nodes[id]->highlight(true);
    }
    return drawn;
}

void NodeMap::rightNext() {
    choose(nowRouteNum + 1);
}

void NodeMap::leftNext() {
    choose(nowRouteNum - 1);
}

void NodeMap::choose(int index) {
    const int count = static_cast<int>(routeMaps.size());
    if (count == 0) {
        return;
    }
    routeMaps[nowRouteNum]->set_enable(false);
    // Adding the count keeps the remainder from going negative: of three routes, -1 gives 2 and 3
    // gives 0.
    nowRouteNum = (index + count) % count;
    routeMaps[nowRouteNum]->set_enable(true);
    routeLayer->addChild(routeMaps[nowRouteNum]);
}

NodeMap::NodeIds NodeMap::moveRoute() {
    if (routeMaps.empty()) {
        return {};
    }
    // The whole reach goes dark before the route is lit again; the other way round would darken
    // the route too.
    unlightReach();
    routeLayer->set_visible(false);
    const NodeIds& route = routeMaps[nowRouteNum]->routes;
    for (const int id : route) {
        nodes[id]->highlight(true);
    }
    return route;
}

void NodeMap::routeClear() {
    for (const auto& routeMap : routeMaps) {
        routeMap->dispose();
    }
    routeMaps.clear();
    nowRouteNum = 0;
    unlightReach();
    // The destination is darkened by itself, as unlightReach covers only the nodes in the search's
    // layers.
    if (destinationNode) {
        destinationNode->highlight(false);
    }
}

void NodeMap::unlightReach() const {
    for (const auto& layer : searchNode) {
        for (const auto& node : layer) {
            node->highlight(false);
        }
    }
}

} // namespace game
