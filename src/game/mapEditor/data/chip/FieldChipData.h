#pragma once

#include "game/mapEditor/data/chip/ChipData.h"

namespace game {

/// The editor's chip for ground.
class FieldChipData : public ChipData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.FieldChipData";
};

} // namespace game
