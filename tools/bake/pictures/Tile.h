#pragma once

#include "bake/Bitmap.h"

namespace bake {

/// A picture compressed on its own into whole ASTC blocks, so that an atlas is put together by copying blocks and a
/// changed picture costs only its own time.
struct Tile {
    static constexpr int BLOCK_SIDE = 4;
    static constexpr int BLOCK_BYTES = 16;

    int width = 0;
    int height = 0;
    /// The picture's edge is repeated at least this far around it, so that filtering never reaches a neighbour.
    int margin = 0;
    std::string blocks;

    static Tile compress(const Bitmap& bitmap, int margin);

    int get_blocksWide() const { return (width + 2 * margin + BLOCK_SIDE - 1) / BLOCK_SIDE; }
    int get_blocksHigh() const { return (height + 2 * margin + BLOCK_SIDE - 1) / BLOCK_SIDE; }

    /// The form that goes into the cache, and back; `read` takes its bytes off the front.
    std::string raw() const;
    static Tile read(std::string_view& bytes);
};

template <class T>
std::string plainBytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class T>
T takePlain(std::string_view& bytes) {
    T value{};
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(&value), sizeof value));
    return value;
}

} // namespace bake
