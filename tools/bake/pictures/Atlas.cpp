/*
 * Packs tiles, measured in compressed blocks, into one texture and writes it as an .astc file. The
 * constructor merges equal tiles, tries several strip widths and keeps the placement with the
 * smallest area; regionOf and texture then read that fixed result. Positions stay in blocks until
 * regionOf turns them into pixels, which lets texture copy compressed blocks as they are.
 */
#include "bake/pictures/Atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace bake {

namespace {

/// All sizes here count blocks.
constexpr int MAX_SIDE = 4096 / Tile::BLOCK_SIDE;
constexpr int WIDTHS_TRIED = 12;

/// Places the rectangles in a strip of the given width, and gives the height that they take, or 0 if they do not fit.
int pack(std::vector<stbrp_rect>& rectangles, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context{};
    stbrp_init_target(&context, width, MAX_SIDE, nodes.data(), width);
    if (stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())) == 0) {
        return 0;
    }
    int height = 0;
    for (const stbrp_rect& rectangle : rectangles) {
        height = std::max(height, rectangle.y + rectangle.h);
    }
    return height;
}

} // namespace

Atlas::Atlas(const std::vector<const Tile*>& tiles) {
    // Tiles are equal if their size and compressed bytes match. The key views the tile's bytes
    // without copying them, and the value is an index into `places`.
    std::map<std::tuple<int, int, std::string_view>, size_t> distinct;
    std::vector<stbrp_rect> rectangles;
    int area = 0;
    int widest = 0;
    for (const Tile* tile : tiles) {
        const auto [found, isNew] = distinct.try_emplace({tile->width, tile->height, tile->blocks}, places.size());
        placeOf[tile] = found->second;
        if (isNew) {
            places.push_back({tile, 0, 0});
            rectangles.push_back({0, tile->get_blocksWide(), tile->get_blocksHigh(), 0, 0, 0});
            area += tile->get_blocksWide() * tile->get_blocksHigh();
            widest = std::max(widest, tile->get_blocksWide());
        }
    }

    // An area of 22500 blocks gives 0.8 * 150 = 120 as the first width, unless a single tile is
    // wider. The attempts then go 120, 130, 140 and so on up to 230, cut at MAX_SIDE.
    const int narrowest = std::max(widest, static_cast<int>(0.8 * std::sqrt(area)));
    for (int attempt = 0; attempt < WIDTHS_TRIED; ++attempt) {
        const int width = std::min(MAX_SIDE, narrowest + narrowest * attempt / WIDTHS_TRIED);
        const int height = pack(rectangles, width);
        if (height > 0 && (rows == 0 || width * height < columns * rows)) {
            columns = width;
            rows = height;
            // stb_rect_pack hands the rectangles back in the order given, so index i means the
            // same tile in both vectors. The positions are copied because the next attempt
            // overwrites them.
            for (size_t i = 0; i < places.size(); ++i) {
                places[i].column = rectangles[i].x;
                places[i].row = rectangles[i].y;
            }
        }
    }
    if (rows == 0) {
        throw std::runtime_error("its pictures do not fit a texture of 4096 x 4096");
    }
}

Region Atlas::regionOf(const Tile& tile) const {
    // The lookup goes by address: `at` throws for a tile that the constructor was not given, even
    // if an equal one was packed.
    const Place& place = places[placeOf.at(&tile)];
    const int margin = place.tile->margin;
    return {place.column * Tile::BLOCK_SIDE + margin, place.row * Tile::BLOCK_SIDE + margin, tile.width, tile.height};
}

std::string Atlas::texture() const {
    std::string file = Bitmap::astcHeader(Tile::BLOCK_SIDE, columns * Tile::BLOCK_SIDE, rows * Tile::BLOCK_SIDE);
    const size_t header = file.size();
    // A block of one colour, transparent black.
    const std::string empty = std::string("\xFC\xFD\xFF\xFF\xFF\xFF\xFF\xFF") + std::string(8, '\0');
    std::string emptyRow;
    for (int column = 0; column < columns; ++column) {
        emptyRow += empty;
    }
    file.reserve(header + emptyRow.size() * rows);
    // Fills the whole texture first, so that the gaps between tiles end up transparent.
    for (int row = 0; row < rows; ++row) {
        file += emptyRow;
    }
    for (const auto& [tile, column, row] : places) {
        const size_t line = static_cast<size_t>(tile->get_blocksWide()) * Tile::BLOCK_BYTES;
        for (int y = 0; y < tile->get_blocksHigh(); ++y) {
            // With 10 columns, the second row of blocks (y = 1) of a tile at column 3, row 2
            // starts (2 + 1) * 10 + 3 = 33 blocks after the header.
            const size_t to = header + (static_cast<size_t>(row + y) * columns + column) * Tile::BLOCK_BYTES;
            tile->blocks.copy(&file[to], line, y * line);
        }
    }
    return file;
}

std::string attributesOf(const Region& region) {
    return "x=\"" + std::to_string(region.x) + "\" y=\"" + std::to_string(region.y) + "\" width=\"" +
           std::to_string(region.width) + "\" height=\"" + std::to_string(region.height) + '"';
}

} // namespace bake
