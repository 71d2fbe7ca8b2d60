#pragma once

#include "game/mapEditor/data/chip/ChipData.h"

namespace game {

/// The editor's chip for a figure.
class CharacterChipData : public ChipData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.CharacterChipData";
};

} // namespace game
