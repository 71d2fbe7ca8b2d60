#pragma once

#include "game/mapEditor/data/blockType/PropertyType.h"

#include <optional>

namespace game {

/// A setting that the editor offers for a kind of block.
struct BlockParameter {
    std::string id;
    std::string label;
    std::string sublabel;
    /// The name of a `PropertyType::Kind`.
    std::string type;
    std::vector<std::string> selectLabels;
    bool defaultEnable = false;
    std::optional<PropertyType> value;
};

} // namespace game
