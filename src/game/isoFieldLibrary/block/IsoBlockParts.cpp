/*
 * Gives a single block its identity, its kind and its current look. The look comes from graphics
 * shared by the kind: show picks a state from the label and the selection, and draw copies that
 * state's images for the current frame into the batch. A changed look also marks the chunk that
 * holds the block.
 */
#include "game/isoFieldLibrary/block/IsoBlockParts.h"

#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/block/IsoBlockBase.h"
#include "game/isoFieldLibrary/block/IsoBlockManager.h"
#include "game/isoFieldLibrary/block/IsoBlockState.h"
#include "game/isoFieldLibrary/chunk/Chunk.h"
#include "game/mapEditor/data/chip/BlockChipData.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr std::string_view DEFAULT_STATE = "default";

std::string instanceNameOf(int count) {
    // Pads to eight digits, so 42 gives "block00000042"; of a longer number only the last eight
    // digits remain.
    const std::string digits = "00000000" + std::to_string(count);
    return "block" + digits.substr(digits.size() - 8);
}

} // namespace

IsoBlockParts::IsoBlockParts(int instanceNum, const Ref<BlockChipData>& chip) : data(make<FieldBlockData>()) {
    // -1 takes the next number; a given number leaves the counter alone.
    data->instanceCount = instanceNum == -1 ? ++instanceCounter : instanceNum;
    data->instanceName = instanceNameOf(data->instanceCount);
    takeKindOf(chip);
    // Chooses the look without drawing it.
    nowStatus = blockBase->firstState();
}

// Keeps the chip, the shared graphics and the record in step; isImage and isRoad read the kind
// from the record.
void IsoBlockParts::takeKindOf(const Ref<BlockChipData>& chip) {
    chipData = chip;
    blockBase = IsoBlockManager::setBlockType(chip);
    data->blockId = chip->instanceName;
    data->blockType = chip->blockType;
    data->blockTypeString = chip->blockTypeString;
}

bool IsoBlockParts::isImage() const {
    return data->blockType == "Image";
}

bool IsoBlockParts::isRoad() const {
    return data->blockType == "Road";
}

void IsoBlockParts::timeline(int frame, std::string_view state) {
    nowTimeline = frame;
    // Any state but "default" shows the selected look for now; neither the label nor `selected`
    // changes.
    show(state != DEFAULT_STATE);
}

void IsoBlockParts::set_state(std::string_view label) {
    nowStateLabel = label;
    show(selected);
}

void IsoBlockParts::set_selected(bool value) {
    selected = value;
    show(selected);
}

void IsoBlockParts::changeBlockType(const Ref<BlockChipData>& chip) {
    takeKindOf(chip);
    if (blockBase->firstState()) {
        nowStateLabel = DEFAULT_STATE;
    }
    // Shows the selected look whatever `selected` says, and leaves that flag as it is.
    show(true);
}

void IsoBlockParts::show(bool selectedLook) {
    if (selectedLook) {
        // "default" turns into "selected", and a label such as "open" into "openSelected". A label
        // that the kind lacks gives null, and the block is drawn empty.
        nowStatus = blockBase->state(nowStateLabel == DEFAULT_STATE ? "selected" : nowStateLabel + "Selected");
    } else {
        nowStatus = blockBase->state(nowStateLabel);
    }
    draw();
    if (chunk) {
        chunk->cash = false;
    }
}

void IsoBlockParts::draw() {
    reset();
    if (nowStatus) {
        for (const auto& image : nowStatus->getChips(*this, nowTimeline)) {
            addQuad(*image);
        }
    }
}

Rectangle IsoBlockParts::hitRect() const {
    // The block stands on its cell's top corner, so the left edge is 44 pixels to the left. The
    // width is that of the block, the height that of one cell.
    return {get_x() - IsoField::chipSize.get_width() / 2, get_y(), get_width(), IsoField::chipSize.get_height()};
}

Ref<IsoBlockParts> IsoBlockParts::clone() const {
    // Made with -1 to draw a fresh number. The copied record still has the old name and count, so
    // both are overwritten before it replaces the new block's record.
    const auto copy = make<IsoBlockParts>(-1, chipData);
    const auto record = data->clone();
    record->instanceName = copy->data->instanceName;
    record->instanceCount = copy->data->instanceCount;
    copy->setData(record);
    return copy;
}

void IsoBlockParts::dispose() {
    reset();
    checkClear();
    chipData = nullptr;
    // From here on isImage and isRoad must not be called, as they read the record.
    data = nullptr;
    nowStatus = nullptr;
    chunk = nullptr;
    QuadBatch::dispose();
}

} // namespace game
