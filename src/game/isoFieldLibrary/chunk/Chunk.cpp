/*
 * Sorts blocks into cells and gathers their images into one batch, positioned at the chunk's first
 * cell. Adding, removing or selecting only marks the batch stale, and draw then rebuilds it in
 * full. Field positions are turned into chunk positions on the way in, since blocks are placed
 * relative to the chunk's own origin.
 */
#include "game/isoFieldLibrary/chunk/Chunk.h"

#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/block/Parts.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace game {

Chunk::Chunk(int addressX, int addressY)
    : key(std::to_string(addressX) + ":" + std::to_string(addressY)), address(addressX, addressY),
      roadLayer(make<QuadBatch>()), masuLayer(make<QuadBatch>()) {
    const Point corner = IsoUtility::addressToIsoGrid(firstCell());
    moveTo(corner.x, corner.y);
}

void Chunk::set_selected(bool value) {
    if (selected != value) {
        selected = value;
        // The batch is only marked here; the rebuild waits for the next draw.
        cash = false;
    }
}

Chunk::Blocks* Chunk::cellAt(Point local) {
    if (!Rectangle(0, 0, COLUMNS, ROWS).contains(local)) {
        return nullptr;
    }
    // Cells are stored row by row: with 16 columns, local cell (3, 2) is entry 3 + 2 * 16 = 35.
    return &blocks[static_cast<size_t>(local.x) + static_cast<size_t>(local.y) * COLUMNS];
}

void Chunk::addBlock(const Ref<IsoBlockParts>& block, bool drawFlag) {
    // For chunk 2:1 the first cell is (32, 16), so a block at (35, 18) gets the local cell (3, 2).
    const Point local = block->data->isoPosition.value() - firstCell();
    Blocks* cell = cellAt(local);
    if (cell == nullptr) {
        // A block outside the chunk is left as it was, with its position and chunk unchanged.
        return;
    }
    const Point corner = IsoUtility::addressToIsoGrid(local);
    // popBlock finds the cell through this value, so it must not change while the block is in the
    // chunk.
    block->data->localPosition = local;
    block->moveTo(corner.x, corner.y);
    block->chunk = this;
    cell->push_back(block);
    cash = false;
    if (drawFlag) {
        draw();
    }
}

void Chunk::popBlock(const Ref<IsoBlockParts>& block, bool drawFlag) {
    if (Blocks* cell = cellAt(block->data->localPosition); cell != nullptr) {
        if (const auto found = std::ranges::find(*cell, block); found != cell->end()) {
            cell->erase(found);
            block->chunk = nullptr;
        }
    }
    cash = false;
    if (drawFlag) {
        draw();
    }
}

void Chunk::clear() {
    reset();
    roadLayer->reset();
    masuLayer->reset();
    for (Blocks& cell : blocks) {
        cell.clear();
    }
    cash = false;
}

void Chunk::dispose() {
    clear();
    QuadBatch::dispose();
}

void Chunk::draw() {
    if (cash) {
        return;
    }
    reset();
    roadLayer->reset();
    masuLayer->reset();
    for (const Blocks& cell : blocks) {
        for (const auto& block : cell) {
            // The block has to build its own images before they are copied into a layer.
            block->draw();
            (block->isRoad() ? roadLayer : masuLayer)->addQuadBatch(*block);
        }
        if (cell.size() > 1) {
            // The mark goes straight into the chunk's batch, while the layers join it after the
            // loop, so marks lie beneath all blocks.
            markCrowded(*cell.front());
        }
    }
    addQuadBatch(*roadLayer);
    addQuadBatch(*masuLayer);
    cash = true;
}

void Chunk::markCrowded(const IsoBlockParts& block) {
    // Fetched each time: a chunk outlives the atlas of its stage.
    if (const auto selectImage = Parts::instance->testImage("GridRed")) {
        // A block's origin is the top corner of its cell, so the image starts half a chip further
        // left to cover the whole cell.
        selectImage->moveTo(block.get_x() - IsoField::chipSize.get_width() / 2, block.get_y());
        addQuad(*selectImage);
    }
}

Ref<IsoBlockParts> Chunk::checkUnderChip(Point pixel) {
    const Point inChunk = pixel - Point(get_x(), get_y());
    const Blocks* cell = cellAt(IsoUtility::screenToIsoGrid(inChunk));
    if (cell == nullptr || cell->empty()) {
        return nullptr;
    }
    // The last block added to a cell is drawn over the earlier ones of its layer, and it is the
    // one picked.
    const auto& block = cell->back();
    block->mousePoint = inChunk - Point(block->get_x(), block->get_y());
    return block;
}

Chunk::Blocks Chunk::selectBlocks(const Rectangle& rect) {
    // Hit rectangles are relative to the chunk, so the selection is moved into the same space
    // before they are compared.
    const Rectangle inChunk(rect.x - get_x(), rect.y - get_y(), rect.width, rect.height);
    Blocks chosen;
    for (const Blocks& cell : blocks) {
        for (const auto& block : cell) {
            if (!block->hitRect().intersected(inChunk).empty()) {
                block->set_selected(true);
                chosen.push_back(block);
            }
        }
    }
    // Marked stale even when nothing was hit, so the draw below does not return early.
    cash = false;
    draw();
    return chosen;
}

} // namespace game
