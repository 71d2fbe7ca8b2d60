#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class Node;

/// A stage's node graph, with the search for what is in reach and the routes on offer.
class NodeMap : public Sprite {
public:
    /// A node's id is its place in this list.
    std::vector<Ref<Node>> nodes;
    /// Where searches start.
    int nowNodeId = 1;
};

} // namespace game
