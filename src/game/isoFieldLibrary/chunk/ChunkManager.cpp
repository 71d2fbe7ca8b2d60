/*
 * Keeps a grid of chunks for the whole field and shows the part that a view needs. setSize has to
 * create the chunks before setChunk can find them; setChunk then works out the addresses under the
 * view, draws the chunks and adds them as children. The last view is remembered, so that a change
 * of selection can redraw it. Box selection searches the chunks in view only.
 */
#include "game/isoFieldLibrary/chunk/ChunkManager.h"

#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/isoFieldLibrary/chunk/Chunk.h"
#include "platform/base/Text.h"

#include <cmath>

namespace game {

namespace {

int chunksAcross(double cells) {
    // Rounded up, so that a field 33 cells wide gets three chunks of 16, the last one only partly
    // used.
    return toInt(std::ceil(cells / Chunk::size.get_width()));
}

int chunksDown(double cells) {
    return toInt(std::ceil(cells / Chunk::size.get_height()));
}

} // namespace

ChunkManager::ChunkManager(Sprite* parent) {
    parent->addChild(this);
}

void ChunkManager::setSize(const Size& size) {
    const int countW = chunksAcross(size.get_width());
    const int countH = chunksDown(size.get_height());
    std::map<Address, Ref<Chunk>> kept;
    for (int y = 0; y < countH; ++y) {
        for (int x = 0; x < countW; ++x) {
            // Taking the entry out of the old map leaves only surplus chunks behind for the loop
            // below. A missing address gives an empty handle, and a new chunk is made.
            const auto old = chunkMap.extract({x, y});
            kept[{x, y}] = old ? old.mapped() : make<Chunk>(x, y);
        }
    }
    for (const auto& [address, surplus] : chunkMap) {
        surplus->dispose();
        std::erase(nowChunks, surplus);
    }
    chunkMap = std::move(kept);
}

void ChunkManager::setChunk(const Rectangle& rect, bool drawFlag) {
    nowRect = rect;
    nowChunks.clear();
    removeChildren();
    const auto [cornerX, cornerY] = addressOf(IsoUtility::screenToIsoGrid({rect.x, rect.y}));
    // The spare columns and rows cover a view whose corner falls inside a chunk, since chunks are
    // diamonds on the screen and do not line up with its edges.
    const int columns = chunksAcross(rect.width / IsoField::chipSize.get_width()) + 2;
    const int rows = chunksDown(rect.height / IsoField::chipSize.get_height()) + 2;
    // Down the screen in zigzag rows, so that a tall block covers the chunks behind it.
    for (int row = -1; row < rows - 1; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const int lower : {0, 1}) {
                // A column step adds (1, -1) and a row step (1, 1). From corner (0, 0), row 0
                // visits (0, 0), (0, 1), (1, -1), (1, 0), and no address comes up twice. Addresses
                // outside the field find nothing and are skipped.
                if (const auto chunk = find({cornerX + row + column, cornerY + row - column + lower})) {
                    nowChunks.push_back(chunk);
                }
            }
        }
    }
    for (const auto& chunk : nowChunks) {
        if (drawFlag) {
            chunk->draw();
        }
        addChild(chunk);
    }
}

ChunkManager::Address ChunkManager::addressOf(Point cell) {
    // Floor, not a plain cut, puts cell -1 in chunk -1, which does not exist, instead of in chunk
    // 0.
    return {toInt(std::floor(cell.x / Chunk::size.get_width())), toInt(std::floor(cell.y / Chunk::size.get_height()))};
}

Ref<Chunk> ChunkManager::find(Address address) const {
    const auto found = chunkMap.find(address);
    return found != chunkMap.end() ? found->second : nullptr;
}

Ref<Chunk> ChunkManager::getChunkAt(Point cell) {
    const Address wanted = addressOf(cell);
    for (const auto& [address, chunk] : chunkMap) {
        // At most one chunk stays selected, and a cell outside the field deselects them all.
        chunk->set_selected(address == wanted);
    }
    return find(wanted);
}

Ref<Chunk> ChunkManager::getChunk(Point pixel, bool drawFlag) {
    auto chunk = getChunkAt(IsoUtility::screenToIsoGrid(pixel));
    // Before the first setChunk there is no view to refresh, and only the selection changes.
    if (nowRect) {
        setChunk(*nowRect, drawFlag);
    }
    return chunk;
}

std::vector<Ref<IsoBlockParts>> ChunkManager::selectBlocks(const Rectangle& rect) {
    Chunk::Blocks chosen;
    for (const auto& chunk : nowChunks) {
        const Chunk::Blocks found = chunk->selectBlocks(rect);
        chosen.insert(chosen.end(), found.begin(), found.end());
    }
    return chosen;
}

void ChunkManager::clear() {
    for (const auto& [address, chunk] : chunkMap) {
        chunk->clear();
    }
}

} // namespace game
