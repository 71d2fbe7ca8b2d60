#include "game/isoFieldLibrary/block/IsoBlockManager.h"

#include "game/isoFieldLibrary/block/IsoBlockBase.h"
#include "game/mapEditor/data/chip/BlockChipData.h"

namespace game {

Ref<IsoBlockBase> IsoBlockManager::setBlockType(const Ref<BlockChipData>& chipData) {
    Ref<IsoBlockBase>& graphics = blocks[chipData->blockType];
    if (!graphics) {
        graphics = make<IsoBlockBase>(*chipData);
    }
    return graphics;
}

void IsoBlockManager::dispose() {
    for (const auto& [kind, graphics] : blocks) {
        graphics->dispose();
    }
    blocks.clear();
}

} // namespace game
