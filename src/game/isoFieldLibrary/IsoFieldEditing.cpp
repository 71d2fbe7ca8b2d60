/*
 * Carries out the editor's picking, selecting and dragging. A press goes to checkMouseAction,
 * which may lift a block out of its chunk or layer into the cursor; moveBlock then shifts the
 * whole cursor, and moveEnd or moveBoxEnd adds that shift to the blocks and places them again
 * through addBlock. Touches are turned into field pixels first, and cells are found by snapping
 * those.
 */
#include "game/isoFieldLibrary/IsoField.h"

#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/chunk/Chunk.h"
#include "game/isoFieldLibrary/chunk/ChunkManager.h"
#include "game/isoFieldLibrary/input/KeyboardObject.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "platform/display/Touch.h"

namespace game {

namespace {

constexpr double LOCKED_ALPHA = 0.7;

// Gives the top corner of the cell under a pixel. With the default projection (50, 40) lies in
// cell (1, 0), whose corner is (44, 22).
Point snapToCell(Point pixel) {
    return IsoUtility::isoGridToScreen(IsoUtility::screenToIsoGrid(pixel));
}

/// A picture is selected as if it stood on the bottom corner of its cell.
Rectangle imageHitRect(const IsoBlockParts& block) {
    const double width = block.get_width();
    const double height = block.get_height();
    return {block.get_x() - width / 2, block.get_y() - height + IsoField::chipSize.get_height(), width, height};
}

} // namespace

void IsoField::set_lockImage(bool value) {
    lockImage = value;
    imageLayer->set_alpha(value ? LOCKED_ALPHA : 1);
}

void IsoField::set_lockBlock(bool value) {
    lockBlock = value;
    chunkManager->set_alpha(value ? LOCKED_ALPHA : 1);
}

bool IsoField::addBlock(const Ref<IsoBlockParts>& block, bool drawFlag) {
    const Point pixel(block->get_x(), block->get_y());
    // Only the cell is recorded here; setDown writes the pixel position into the record
    // beforehand.
    block->data->isoPosition = IsoUtility::screenToIsoGrid(pixel);
    if (!block->isImage()) {
        if (const auto chunk = chunkManager->getChunk(pixel, drawFlag)) {
            chunk->addBlock(block, drawFlag);
            return true;
        }
    }
    addLoose(block);
    return false;
}

void IsoField::popBlocks(const Blocks& blocks) {
    for (const auto& block : blocks) {
        lift(block, false);
    }
    // Lifted blocks keep their field coordinates, so the cursor must start at zero for them to
    // stay where they were.
    cursor->moveTo(0, 0);
}

void IsoField::deleteBlocks(const Blocks& blocks) {
    for (const auto& block : blocks) {
        takeOut(block, false);
    }
}

void IsoField::takeOut(const Ref<IsoBlockParts>& block, bool drawFlag) {
    // Mirrors where addBlock and addLoose put the block: a chunk if one is set, otherwise the list
    // and layer of its kind.
    if (block->chunk) {
        block->chunk->popBlock(block, drawFlag);
    } else if (block->isImage()) {
        popImageBlock(block);
    } else {
        popBlankBlock(block);
    }
}

void IsoField::popImageBlock(const Ref<IsoBlockParts>& block) {
    block->removeFromParent();
    std::erase(imageBlocks, block);
}

void IsoField::popBlankBlock(const Ref<IsoBlockParts>& block) {
    block->removeFromParent();
    std::erase(outChunkBlocks, block);
}

void IsoField::lift(const Ref<IsoBlockParts>& block, bool drawFlag) {
    // The block must leave its old holder before the cursor takes it.
    takeOut(block, drawFlag);
    // In a chunk the block stood relative to the chunk.
    if (!block->isImage()) {
        block->moveTo(block->data->position.x, block->data->position.y);
    }
    cursor->addChild(block);
}

void IsoField::setDown(const Ref<IsoBlockParts>& block) {
    block->removeFromParent();
    // The block takes over the cursor's shift: at (44, 22) under a cursor at (88, 0) it lands on
    // (132, 22). The cursor itself is not reset, because moveBoxEnd needs the same shift for every
    // block.
    block->moveTo(block->get_x() + cursor->get_x(), block->get_y() + cursor->get_y());
    block->data->position = {block->get_x(), block->get_y()};
    addBlock(block);
}

IsoField::Blocks IsoField::selectBlocks(const Rectangle& rect) {
    Blocks chosen;
    const auto selectIfHit = [&](const Ref<IsoBlockParts>& block, const Rectangle& hitRect) {
        if (!hitRect.intersected(rect).empty()) {
            block->set_selected(true);
            chosen.push_back(block);
        }
    };
    if (!lockBlock) {
        // This assignment replaces the list, so it has to come before the loose blocks are
        // appended.
        chosen = chunkManager->selectBlocks(rect);
        for (const auto& block : outChunkBlocks) {
            selectIfHit(block, block->hitRect());
        }
    }
    if (!lockImage) {
        for (const auto& block : imageBlocks) {
            selectIfHit(block, imageHitRect(*block));
        }
    }
    return chosen;
}

Point IsoField::fieldPoint(const Touch& touch) const {
    return touch.getLocation(this) - get_position();
}

Ref<IsoBlockParts> IsoField::checkUnderChip(const Touch* touch) {
    if (touch == nullptr) {
        return nullptr;
    }
    const Point point = fieldPoint(*touch);
    const auto chunk = chunkManager->getChunk(point, false);
    return chunk ? chunk->checkUnderChip(point) : nullptr;
}

Ref<IsoBlockParts> IsoField::pickBlock(Point point) {
    // Where a chunk covers the point its answer is final, even when null; loose blocks are tried
    // only outside the chunks.
    if (const auto chunk = chunkManager->getChunk(point, false)) {
        return chunk->checkUnderChip(point);
    }
    for (const auto& block : outChunkBlocks) {
        const Point top = block->data->position;
        const Rectangle cell(top.x - chipSize.get_width() / 2, top.y, chipSize.get_width(), chipSize.get_height());
        // The rectangle also covers corners of neighbouring diamonds, which the cell comparison
        // rejects. For a top corner at (0, 0), the point (40, 4) is inside the rectangle but
        // belongs to cell (0, -1).
        if (block->get_parent() != nullptr && cell.contains(point) && snapToCell(cell.center()) == snapToCell(point)) {
            return block;
        }
    }
    return nullptr;
}

Ref<IsoBlockParts> IsoField::pickImage(Point point) const {
    for (const auto& block : imageBlocks) {
        if (block->get_parent() != nullptr && block->getBounds(field).contains(point)) {
            return block;
        }
    }
    return nullptr;
}

MouseAction IsoField::checkMouseAction(const Touch& touch, const KeyboardObject& keyboard) {
    const Point point = fieldPoint(touch);
    // Blocks are tried before pictures, and a locked layer is passed over.
    nowMoveBlock = lockBlock ? nullptr : pickBlock(point);
    if (!nowMoveBlock && !lockImage) {
        nowMoveBlock = pickImage(point);
    }
    if (!nowMoveBlock) {
        return MouseAction::DRAW_BOX;
    }
    // With a modifier key the press only affects the selection, so the drag's start and the cursor
    // stay as they were.
    if (keyboard.SHIFT || keyboard.CONTROL) {
        return nowMoveBlock->get_selected() ? MouseAction::NONE : MouseAction::ADD_BLOCK;
    }
    // Must precede moveBlock, which measures from this start.
    setStartPos(point);
    // A selected block is not lifted here; popBlocks can lift the whole selection.
    if (nowMoveBlock->get_selected()) {
        return MouseAction::MOVE_BOX;
    }
    lift(nowMoveBlock, true);
    // The touch is still in the starting cell, so the shift is zero and moveFlag stays false.
    moveBlock(touch);
    return MouseAction::MOVE_BLOCK;
}

void IsoField::setStartPos(Point point) {
    // Both ends of a drag are snapped, so their difference is a shift by whole cells: from cell
    // (0, 0) to (1, 0) it is (44, 22).
    startPos = snapToCell(point);
    cursor->moveTo(0, 0);
    moveFlag = false;
}

void IsoField::moveBlock(const Touch& touch) {
    const Point oldCursorPos(cursor->get_x(), cursor->get_y());
    const Point newCursorPos = snapToCell(fieldPoint(touch)) - startPos;
    if (newCursorPos != oldCursorPos) {
        cursor->moveTo(newCursorPos.x, newCursorPos.y);
        moveFlag = true;
    }
}

void IsoField::moveEnd() {
    // Empties the whole cursor, but only `nowMoveBlock` is placed again; its reference keeps it
    // alive and its coordinates are still there for setDown.
    cursor->removeChildren();
    if (nowMoveBlock) {
        setDown(nowMoveBlock);
    }
}

void IsoField::moveBoxEnd() {
    while (cursor->get_numChildren() > 0) {
        // setDown removes the front child from the cursor, which is what ends the loop.
        setDown(cursor->get_children().front().as<IsoBlockParts>());
    }
}

} // namespace game
