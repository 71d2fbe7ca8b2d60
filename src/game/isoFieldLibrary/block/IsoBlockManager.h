#pragma once

#include "game/Prelude.h"

#include <utility>
#include <vector>

namespace game {

class BlockChipData;
class IsoBlockBase;

/// The graphics that the blocks of one kind share. The first chip of a kind gives the look to all of that kind.
class IsoBlockManager {
public:
    static Ref<IsoBlockBase> setBlockType(const Ref<BlockChipData>& chipData);
    /// Forgets every look, so that the next stage brings its own.
    static void dispose();

private:
    /// By kind. A list rather than a map, which cannot be made without running code; a stage has a few kinds.
    static inline constinit std::vector<std::pair<std::string, Ref<IsoBlockBase>>> blocks;
};

} // namespace game
