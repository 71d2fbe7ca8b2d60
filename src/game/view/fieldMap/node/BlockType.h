#pragma once

#include <string_view>

namespace game {

/// The kind of a node. The order is that of the codes in a node file.
enum class BlockType { Default, ShipGrid, CardGrid, TownGrid, MaterialGrid, Road, Image, None };

/// The kind as the chip library spells it.
constexpr std::string_view tagOf(BlockType type) {
    constexpr std::string_view TAGS[] = {"Default",      "ShipGrid", "CardGrid", "TownGrid",
                                         "MaterialGrid", "Road",     "Image",    "None"};
    return TAGS[static_cast<int>(type)];
}

/// Whether the player can end a move there.
constexpr bool isStop(BlockType type) {
    return type < BlockType::Road;
}

} // namespace game
