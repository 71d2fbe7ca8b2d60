#pragma once

#include "game/mapEditor/data/chip/ChipData.h"

namespace game {

/// The editor's chip for a particle effect.
class ParticleChipData : public ChipData {
public:
    static constexpr std::string_view ALIAS = "mapEditor.data.chip.ParticleChipData";
};

} // namespace game
