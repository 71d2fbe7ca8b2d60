#pragma once

#include "game/Prelude.h"

#include <map>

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
    static inline std::map<std::string, Ref<IsoBlockBase>> blocks;
};

} // namespace game
