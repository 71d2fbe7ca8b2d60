#pragma once

#include "bake/Bakery.h"

#include <vector>

namespace bake {

/// Pixels as red, green, blue, alpha bytes with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int wide, int high);

    /// Draws an SVG document at its own size times `scale`. `file` names it in errors and anchors its links.
    static Bitmap fromSvg(std::string_view svg, const Path& file, double scale = 1);
    /// From the pixels of a cairo ARGB32 surface.
    static Bitmap fromCairo(const std::uint8_t* data, int wide, int high, int stride);

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    /// Lays `other` over this picture with its top-left corner at (x, y).
    void draw(const Bitmap& other, int x, int y);

    /// A PNG file, which has straight alpha.
    std::string png() const;
    /// An .astc file with square blocks of the given side: 4 is the finest, 8 a quarter of its size.
    std::string astc(int block) const;
    /// The bare blocks of side 4, compressed more finely and on the calling thread alone.
    std::string astcBlocks() const;
    static std::string astcHeader(int block, int width, int height);
    static Bitmap fromAstc(std::string_view file);

    /// The plain form that goes into the cache, and back.
    std::string raw() const;
    static Bitmap fromRaw(std::string_view bytes);
};

} // namespace bake
