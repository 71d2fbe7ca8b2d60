#pragma once

namespace game {

/// The kind of a node, in the order of the codes in a node file. The chip library spells the same names.
enum class BlockType { Default, ShipGrid, CardGrid, TownGrid, MaterialGrid, Road, Image, None };

/// Whether the player can end a move there.
constexpr bool isStop(BlockType type) {
    return type < BlockType::Road;
}

} // namespace game
