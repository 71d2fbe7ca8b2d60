#pragma once

#include "game/Prelude.h"
#include "game/isoFieldLibrary/utility/Size.h"
#include "platform/display/Sprite.h"

#include <map>

namespace game {

class Chunk;
class IsoBlockParts;

/// Owns the chunks of a field, and keeps those in view as its children, in drawing order.
class ChunkManager : public Sprite {
public:
    explicit ChunkManager(Sprite* parent);

    /// The field's size in cells. The chunks that stay within it keep their blocks.
    void setSize(const Size& size);
    /// Shows the chunks for a view of field pixels; with `drawFlag` the stale ones are rebuilt.
    void setChunk(const Rectangle& rect, bool drawFlag = true);
    /// The chunk of a cell, or of a field pixel, which becomes the selected one; null when there is none.
    Ref<Chunk> getChunkAt(Point cell);
    Ref<Chunk> getChunk(Point pixel, bool drawFlag = true);
    std::vector<Ref<IsoBlockParts>> selectBlocks(const Rectangle& rect);
    /// Empties every chunk.
    void clear();

private:
    using Address = std::pair<int, int>;

    static Address addressOf(Point cell);
    Ref<Chunk> find(Address address) const;

    std::map<Address, Ref<Chunk>> chunkMap;
    std::vector<Ref<Chunk>> nowChunks;
    std::optional<Rectangle> nowRect;
};

} // namespace game
