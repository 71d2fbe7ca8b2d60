/*
 * Draws glyphs from a font file with FreeType when they are first asked for and keeps them in
 * square pages of pixels. `glyph` looks in its cache by character and whole pixel size; on a miss,
 * `render` draws the glyph, takes room from `reserve` and copies the pixels in. Glyphs point into
 * their pages, so the pages stay for as long as the font does.
 */
#include "platform/display/DeviceFont.h"

#include "platform/display/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr int PAGE_SIDE = 512;
constexpr int LARGEST_SIZE = 200;
/// Japanese faces declare very different line heights, so lines are set by the size alone.
constexpr double LINE_HEIGHT = 1.15;
constexpr double BASELINE = 0.95;

} // namespace

struct DeviceFont::Face {
    // Closing the library also closes the faces opened from it. The body runs before the members
    // go, so the file's bytes are still there.
    ~Face() { FT_Done_FreeType(library); }

    Bytes file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

DeviceFont::DeviceFont(Bytes file) : face(std::make_unique<Face>()) {
    // FreeType reads from these bytes without copying them, so they must be in their final place
    // before the face is opened.
    face->file = std::move(file);
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, face->file.data(), static_cast<FT_Long>(face->file.size()), 0,
                           &face->outlines) != 0) {
        throw std::runtime_error("The device font cannot be read.");
    }
}

// Defined here because the `unique_ptr` needs the complete `Face` to delete it.
DeviceFont::~DeviceFont() = default;

std::optional<Glyph> DeviceFont::glyph(char32_t character, double size) {
    const std::pair key(character, std::clamp(static_cast<int>(std::lround(size)), 1, LARGEST_SIZE));
    auto found = glyphs.find(key);
    if (found == glyphs.end()) {
        // A failed rendering is stored too, so a character the font lacks is not tried again.
        found = glyphs.emplace(key, render(key.first, key.second)).first;
    }
    return found->second;
}

double DeviceFont::lineHeight(double size) const {
    return std::round(size * LINE_HEIGHT);
}

std::optional<Glyph> DeviceFont::render(char32_t character, int pixelSize) {
    const FT_UInt index = FT_Get_Char_Index(face->outlines, character);
    // Index 0 means that the font has no glyph for the character.
    if (index == 0 || FT_Set_Pixel_Sizes(face->outlines, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face->outlines, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlotRec& slot = *face->outlines->glyph;
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    // A clear pixel on every side lets the edges be filtered.
    const Point corner = reserve(width + 2, height + 2);
    PixelBuffer& page = *pages.back();
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<size_t>((corner.y + 1 + y) * PAGE_SIDE + corner.x + 1);
        for (int x = 0; x < width; ++x) {
            // The one coverage value fills all four channels. Source rows are `pitch` bytes apart,
            // which can be more than the width.
            std::fill_n(&page.data[(row + x) * 4], 4, slot.bitmap.buffer[y * slot.bitmap.pitch + x]);
        }
    }
    ++page.version;
    const Rectangle area(corner.x, corner.y, width + 2, height + 2);
    page.mapCover(area);
    // The place starts one pixel further left and up to make up for the clear border. FreeType
    // gives the advance in 64ths of a pixel, so 640 becomes 10.
    return Glyph{
        &page,
        Matrix::scaling(1.0 / PAGE_SIDE, 1.0 / PAGE_SIDE).apply(area),
        {slot.bitmap_left - 1.0, std::round(pixelSize * BASELINE) - slot.bitmap_top - 1, area.width, area.height},
        std::round(static_cast<double>(slot.advance.x) / 64)};
}

Point DeviceFont::reserve(int width, int height) {
    // Glyphs stand side by side on shelves. At 500, a width of 20 would pass 512, so a new shelf
    // starts below the tallest glyph of the old one.
    if (shelfX + width > PAGE_SIDE) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (pages.empty() || shelfY + height > PAGE_SIDE) {
        const Ref<PixelBuffer> page = pages.emplace_back(make<PixelBuffer>());
        page->width = page->height = PAGE_SIDE;
        page->data.resize(PAGE_SIDE * PAGE_SIDE * 4);
        // A new page starts with an empty shelf at its top; room left on the page before is not
        // used again.
        shelfX = shelfY = shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
    return Point(std::exchange(shelfX, shelfX + width), shelfY);
}

} // namespace platform
