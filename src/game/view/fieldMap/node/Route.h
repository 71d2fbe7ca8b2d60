#pragma once

#include "game/Prelude.h"

namespace game {

class Node;

/// An entry of the tree that grows from a destination, its root, back to the player.
class Route : public Object {
public:
    explicit Route(Ref<Node> entryNode) : node(std::move(entryNode)) {}

    std::vector<bool> searchNodeDicClone() const { return searchNodeDic; }

    Ref<Node> node;
    Weak<Route> parent;
    std::vector<Ref<Route>> next;
    /// The branch goes on in the layers below this one.
    int searchLevel = 0;
    /// By node id, what this branch has passed.
    std::vector<bool> searchNodeDic;
    /// On the root, the entries that have reached the player.
    std::vector<Ref<Route>> lastRoutes;
};

} // namespace game
