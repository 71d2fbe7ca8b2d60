#pragma once

#include "game/Prelude.h"
#include "game/view/fieldMap/node/BlockType.h"
#include "platform/base/Geometry.h"

namespace game {

class IsoBlockParts;

/// A stop or a road cell of a stage, as one line of the node file describes it.
class Node : public Object {
public:
    /// The placeholder that stands for node 0.
    Node() = default;
    explicit Node(std::string_view line);

    /// The top corner of its cell, in field pixels.
    Point get_position() const;
    /// Lights the node's block or puts it back to normal; nothing happens without a block.
    void highlight(bool lit) const;

    int stageID = 0;
    int id = 0;
    BlockType type = BlockType::None;
    bool notMoveEnemy = false;
    int eventID = 0;
    int addressX = 0;
    int addressY = 0;
    /// The linked nodes, in file order.
    std::vector<int> onNodeId;
    /// Stamina steps from the player, as of the latest search.
    int nodeLevel = 0;
    /// Empty until the map is built, and again once it is cleared.
    Weak<IsoBlockParts> block;
};

} // namespace game
