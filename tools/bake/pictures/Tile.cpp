/*
 * Pads a picture with copies of its edge pixels until it fills whole blocks, compresses it, and
 * turns the result into bytes and back. The three sizes lead those bytes, because `read` works out
 * the length of the blocks from them.
 */
#include "bake/pictures/Tile.h"

#include <algorithm>
#include <array>

namespace bake {

Tile Tile::compress(const Bitmap& bitmap, int margin) {
    Tile tile{bitmap.width, bitmap.height, margin, {}};
    Bitmap padded(tile.get_blocksWide() * BLOCK_SIDE, tile.get_blocksHigh() * BLOCK_SIDE);
    for (int y = 0; y < padded.height; ++y) {
        // Clamping repeats the edge. A height of 10 with margin 2 takes 4 blocks or 16 rows, so 2
        // rows are added above and 4 below.
        const int row = std::clamp(y - margin, 0, bitmap.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            std::copy_n(bitmap.at(std::clamp(x - margin, 0, bitmap.width - 1), row), 4, padded.at(x, y));
        }
    }
    tile.blocks = padded.astcBlocks();
    return tile;
}

std::string Tile::raw() const {
    return plainBytes(std::array{width, height, margin}) + blocks;
}

Tile Tile::read(std::string_view& bytes) {
    const auto [wide, high, around] = takePlain<std::array<int, 3>>(bytes);
    Tile tile{wide, high, around, {}};
    tile.blocks = bytes.substr(0, static_cast<size_t>(tile.get_blocksWide()) * tile.get_blocksHigh() * BLOCK_BYTES);
    bytes.remove_prefix(tile.blocks.size());
    return tile;
}

} // namespace bake
