#pragma once

#include "game/Prelude.h"
#include "game/isoFieldLibrary/utility/Size.h"
#include "platform/display/QuadBatch.h"

namespace game {

class IsoBlockParts;

/// A square of cells drawn as one batch, which is rebuilt only after something in it has changed.
class Chunk : public QuadBatch {
public:
    using Blocks = std::vector<Ref<IsoBlockParts>>;

    /// In cells.
    static constexpr Size size{16, 16, 16};

    Chunk(int addressX, int addressY);

    Point get_address() const { return address; }
    /// The address as text, as in 2:1.
    const std::string key;
    void set_selected(bool value);

    /// Moves the block into the chunk's own space.
    void addBlock(const Ref<IsoBlockParts>& block, bool drawFlag = false);
    void popBlock(const Ref<IsoBlockParts>& block, bool drawFlag = false);
    void clear();
    void dispose() override;

    using QuadBatch::draw;
    /// Rebuilds the batch if it is stale: the marks of crowded cells, then the roads, then everything else.
    void draw();

    /// These take field pixels.
    Ref<IsoBlockParts> checkUnderChip(Point pixel);
    Blocks selectBlocks(const Rectangle& rect);

    /// Whether the batch is up to date.
    bool cash = false;

private:
    static constexpr int COLUMNS = static_cast<int>(size.get_width());
    static constexpr int ROWS = static_cast<int>(size.get_height());

    Point firstCell() const { return {address.x * COLUMNS, address.y * ROWS}; }
    /// Null for a cell beyond the chunk.
    Blocks* cellAt(Point local);
    void markCrowded(const IsoBlockParts& block);

    Point address;
    std::array<Blocks, COLUMNS * ROWS> blocks;
    Ref<QuadBatch> roadLayer;
    Ref<QuadBatch> masuLayer;
    bool selected = false;
};

} // namespace game
