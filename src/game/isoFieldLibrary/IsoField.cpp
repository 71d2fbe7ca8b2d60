/*
 * Builds the layers of the map, places blocks in them and chooses the part of the map to show.
 * Everything hangs under `field`, whose position is the origin of field pixels. Field and margin
 * sizes move that origin, and scrolling turns the container's offset and zoom into a rectangle of
 * field pixels for the chunk manager.
 */
#include "game/isoFieldLibrary/IsoField.h"

#include "game/isoFieldLibrary/IsoGrid.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/isoFieldLibrary/chunk/Chunk.h"
#include "game/isoFieldLibrary/chunk/ChunkManager.h"
#include "game/mapEditor/data/field/FieldBlockData.h"

namespace game {

namespace {

constexpr double HALF_WIDTH = IsoField::chipSize.get_width() / 2;
constexpr double HALF_HEIGHT = IsoField::chipSize.get_height() / 2;

} // namespace

IsoField::IsoField()
    : field(make<Sprite>()), imageLayer(make<Sprite>()), outChunkLayer(make<Sprite>()), cursorArea(make<Sprite>()),
      cursor(make<Sprite>()) {
    addChild(field);
    // The grid adds itself to the field as it is made, so it has to come before the other layers
    // to lie beneath them.
    isoGrid = make<IsoGrid>(field);
    isoGrid->set_touchable(false);
    field->addChild(imageLayer);
    field->addChild(outChunkLayer);
    chunkManager = make<ChunkManager>(field);
    chunkManager->set_touchable(false);
    field->addChild(cursorArea);
    cursorArea->addChild(cursor);
}

void IsoField::setSize(double /*x*/, double /*y*/, double width, double height) {
    instanceWidth = width;
    instanceHeight = height;
}

Size IsoField::changeFieldSize(const Size& size) {
    nowSize = size;
    chunkManager->setSize(size);
    isoGrid->draw(size);
    placeOrigin();
    // Each cell along either axis adds half a diamond both ways: 10 by 10 cells give 20 * 44 = 880
    // by 20 * 22 = 440 pixels.
    const double cells = size.get_width() + size.get_height();
    return Size(cells * HALF_WIDTH, cells * HALF_HEIGHT);
}

Size IsoField::changeMarginSize(const Size& size) {
    margin = Size(size.get_width() * HALF_WIDTH, size.get_height() * HALF_HEIGHT);
    placeOrigin();
    return margin;
}

void IsoField::placeOrigin() {
    // The left corner of the map lies height * 44 pixels left of cell (0, 0), so the origin moves
    // right by that much to bring the corner to the margin.
    field->moveTo(nowSize.get_height() * HALF_WIDTH + margin.get_width(), margin.get_height());
}

Point IsoField::get_position() const {
    return {field->get_x(), field->get_y()};
}

// The record must already hold a cell. Pictures never go to a chunk, so they give false.
bool IsoField::addBlockAt(const Ref<IsoBlockParts>& block) {
    if (!block->isImage()) {
        if (const auto chunk = chunkManager->getChunkAt(block->data->isoPosition.value())) {
            chunk->addBlock(block);
            return true;
        }
    }
    addLoose(block);
    return false;
}

void IsoField::addLoose(const Ref<IsoBlockParts>& block) {
    // With no chunk set, takeOut looks for the block in the loose lists.
    block->chunk = nullptr;
    (block->isImage() ? imageLayer : outChunkLayer)->addChild(block);
    (block->isImage() ? imageBlocks : outChunkBlocks).push_back(block);
}

void IsoField::clearBlocks() {
    chunkManager->clear();
    imageLayer->removeChildren();
    outChunkLayer->removeChildren();
    cursor->removeChildren();
    imageBlocks.clear();
    outChunkBlocks.clear();
    // Otherwise a later moveEnd would put the cleared block back.
    nowMoveBlock = nullptr;
}

// Redraws the grid only; the next scroll applies the new zoom to the chunks.
void IsoField::set_scale(double value) {
    scale = value;
    isoGrid->changeScale(value);
}

void IsoField::scroll(Point offset) {
    // The offset is in zoomed pixels and runs against the view: -200 at scale 2 puts the corner at
    // 100.
    viewCorner = {-offset.x / scale, -offset.y / scale};
    drawView();
}

void IsoField::scrollCol(double offset) {
    viewCorner.x = -offset / scale;
    drawView();
}

void IsoField::scrollRow(double offset) {
    viewCorner.y = -offset / scale;
    drawView();
}

void IsoField::drawView() {
    const Point corner = viewCorner - get_position();
    draw(Rectangle(corner.x, corner.y, instanceWidth / scale, instanceHeight / scale));
}

void IsoField::draw(const std::optional<Rectangle>& rect) {
    nowRect = rect.value_or(nowRect);
    chunkManager->setChunk(nowRect);
}

void IsoField::set_visibleGrid(bool value) {
    isoGrid->set_visible(value);
}

void IsoField::set_visibleImage(bool value) {
    imageLayer->set_visible(value);
}

void IsoField::set_visibleBlock(bool value) {
    chunkManager->set_visible(value);
}

} // namespace game
