#pragma once

#include "game/mapEditor/data/blockType/BlockCollision.h"
#include "game/mapEditor/data/blockType/BlockParameter.h"
#include "game/mapEditor/data/blockType/BlockState.h"

#include <map>

namespace game::editor {

/// A kind of block as the editor describes it; the kinds of node are `game::BlockType`.
struct BlockType {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Block = "Block";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view Ladder = "Ladder";

    std::string name;
    std::string nameJp;
    std::string summary;
    std::map<std::string, BlockParameter, std::less<>> parameters;
    /// Whether the description gives it any parameter at all.
    bool isBehavior = false;
    std::vector<BlockState> stats;
    std::vector<BlockCollision> collisions;
};

} // namespace game::editor
