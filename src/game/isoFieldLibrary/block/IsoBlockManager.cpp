/*
 * Keeps one shared set of graphics for each block type, found by a linear search and made on first
 * request.
 */
#include "game/isoFieldLibrary/block/IsoBlockManager.h"

#include "game/isoFieldLibrary/block/IsoBlockBase.h"
#include "game/mapEditor/data/chip/BlockChipData.h"

#include <algorithm>

namespace game {

Ref<IsoBlockBase> IsoBlockManager::setBlockType(const Ref<BlockChipData>& chipData) {
    const auto found = std::ranges::find(blocks, chipData->blockType, &decltype(blocks)::value_type::first);
    if (found != blocks.end()) {
        return found->second;
    }
    return blocks.emplace_back(chipData->blockType, make<IsoBlockBase>(*chipData)).second;
}

void IsoBlockManager::dispose() {
    for (const auto& [kind, graphics] : blocks) {
        // Blocks may still hold these graphics; after this they find no states in them and draw
        // nothing.
        graphics->dispose();
    }
    blocks.clear();
}

} // namespace game
