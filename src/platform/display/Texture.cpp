/*
 * Decodes PNG and ASTC files into pixel buffers and makes textures, each a rectangle of a buffer
 * that is addressed in points. Several textures may share one buffer, so a region copies no
 * pixels, and disposing of one texture empties the buffer for all of them. Buffers read from PNG
 * also carry a map of tiles that tells which parts are wholly clear or wholly opaque. The map is
 * valid for one version of the pixels; once the versions differ, lookups fall back to answers that
 * promise nothing.
 */
#include "platform/display/Texture.h"

#include "platform/base/File.h"
#include "platform/base/Loop.h"
#include "platform/host/Host.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr size_t ASTC_HEADER_SIZE = 16;
constexpr size_t ASTC_BLOCK_BYTES = 16;
constexpr std::array<std::uint8_t, 4> ASTC_MAGIC = {0x13, 0xAB, 0xA1, 0x5C};

Ref<Texture> whole(const Ref<PixelBuffer>& buffer, double scale, std::string name) {
    return make<Texture>(buffer, Rectangle(0, 0, buffer->width, buffer->height), scale, std::move(name));
}

Ref<PixelBuffer> readAstc(Bytes file) {
    // The length is tested first, so that the header bytes can be read, and the block sizes must
    // not be zero because they are divisors below.
    if (file.size() < ASTC_HEADER_SIZE || !std::equal(ASTC_MAGIC.begin(), ASTC_MAGIC.end(), file.begin()) ||
        file[4] == 0 || file[5] == 0) {
        throw std::runtime_error("This is no compressed texture.");
    }
    // Sizes are three bytes, lowest first: 0, 4, 0 gives 1024.
    const auto extent = [&](size_t at) { return file[at] | file[at + 1] << 8 | file[at + 2] << 16; };
    auto buffer = make<PixelBuffer>();
    buffer->blockWidth = file[4];
    buffer->blockHeight = file[5];
    buffer->width = extent(7);
    buffer->height = extent(10);
    // Rounded up, since a partly filled block is stored whole: a width of 100 in blocks of 8 takes
    // 13 columns.
    const size_t columns = (buffer->width + buffer->blockWidth - 1) / buffer->blockWidth;
    const size_t rows = (buffer->height + buffer->blockHeight - 1) / buffer->blockHeight;
    // The length must match exactly, so surplus bytes are refused as well.
    if (file.size() != ASTC_HEADER_SIZE + columns * rows * ASTC_BLOCK_BYTES) {
        throw std::runtime_error("A compressed texture is cut off.");
    }
    // The blocks move down in place, so that a large atlas is not held twice on its way.
    file.erase(file.begin(), file.begin() + ASTC_HEADER_SIZE);
    buffer->data = std::move(file);
    return buffer;
}

Ref<PixelBuffer> readPng(const Bytes& file, const std::string& name) {
    auto buffer = make<PixelBuffer>();
    // The last argument asks for four channels whatever the file has. The deleter frees the pixels
    // on every way out, including an exception.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &buffer->width, &buffer->height, nullptr, 4),
        stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("The picture " + name + " cannot be read.");
    }
    const size_t size = static_cast<size_t>(buffer->width) * buffer->height * 4;
    for (stbi_uc* pixel = pixels.get(); pixel != pixels.get() + size; pixel += 4) {
        // Multiplies the colours by alpha, rounded to the nearest: 200 at alpha 128 becomes 100.
        // Opaque pixels stay as they are, and those with alpha 0 become zero throughout, which the
        // tile map counts as clear.
        for (int channel = 0, alpha = pixel[3]; alpha < 255 && channel < 3; ++channel) {
            pixel[channel] = static_cast<stbi_uc>((pixel[channel] * alpha + 127) / 255);
        }
    }
    buffer->data.assign(pixels.get(), pixels.get() + size);
    // The map is made from `data`, so this must follow the assignment.
    buffer->mapCover();
    return buffer;
}

/// Lets the buffer read its pixels again from the file, which must still hold a picture of the same size.
void rereadFrom(PixelBuffer& buffer, const std::filesystem::path& path) {
    // The size is captured instead of the buffer, because a buffer whose own callback held a
    // reference to it would never be released.
    buffer.refill = [path, width = buffer.width, height = buffer.height] {
        const Ref<PixelBuffer> again = readPng(file::read(path), path.string());
        if (again->width != width || again->height != height) {
            throw std::runtime_error("The picture " + path.string() + " has changed since it was first read.");
        }
        return std::move(again->data);
    };
}

/// With a callback, uploads the pixels on a later turn and then calls it.
void uploadLater(const Ref<PixelBuffer>& buffer, const Callback<>& onUploaded) {
    if (onUploaded) {
        // The captured reference keeps the buffer alive until that turn, even if its texture is
        // dropped before.
        Loop::post(unowned([buffer, onUploaded] {
            Host::current().upload(*buffer);
            onUploaded();
        }));
    }
}

/// Maps the tiles that meet `changed`, on a map of the buffer's size.
void mapTiles(PixelBuffer& buffer, const Rectangle& changed) {
    TileCover& cover = buffer.cover;
    // Compressed blocks, or data that does not fill the buffer's size, cannot be mapped pixel by
    // pixel. The empty map makes coverOf answer MIXED.
    if (buffer.blockWidth != 0 || buffer.data.size() != static_cast<size_t>(buffer.width) * buffer.height * 4) {
        cover = TileCover();
        return;
    }
    // This declares the whole map current, although only some tiles are read again, so `changed`
    // must take in everything that has changed since the last mapping.
    cover.version = buffer.version;
    const auto first = [](double at) { return std::max(0, static_cast<int>(std::floor(at)) / TileCover::SIZE); };
    // The end is exclusive and rounded up, so a tile that is touched by a single pixel is mapped
    // too.
    const auto after = [](double at, int count) {
        return std::min(count, (static_cast<int>(std::ceil(at)) + TileCover::SIZE - 1) / TileCover::SIZE);
    };
    const int fromRow = first(changed.y);
    // `map` expects its pointer at the first pixel row of the first tile row, hence the offset.
    cover.map(buffer.data.data() + static_cast<size_t>(fromRow) * TileCover::SIZE * buffer.width * 4, buffer.width,
              buffer.height, {first(changed.x), after(changed.right(), cover.columns)},
              {fromRow, after(changed.bottom(), cover.rows)});
}

/// The tile that holds a pixel; texture coordinates beyond the edges read the edge pixels.
int tileOf(double at, int pixelCount) {
    return std::clamp(static_cast<int>(std::floor(at)), 0, pixelCount - 1) / TileCover::SIZE;
}

} // namespace

void TileCover::reset(int width, int height, unsigned forVersion) {
    columns = (width + SIZE - 1) / SIZE;
    rows = (height + SIZE - 1) / SIZE;
    version = forVersion;
    // MIXED promises nothing, so it is the right start for tiles that have not been read.
    kinds.assign(static_cast<size_t>(columns) * rows, Kind::MIXED);
}

// Classifies the tiles in the two half-open ranges and leaves the others alone. `pixels` starts at
// the first row of the row range, while `width` and `height` are those of the whole picture.
void TileCover::map(const std::uint8_t* pixels, int width, int height, std::pair<int, int> columnRange,
                    std::pair<int, int> rowRange) {
    for (int row = rowRange.first; row < rowRange.second; ++row) {
        const int top = row * SIZE;
        const int bottom = std::min(height, top + SIZE);
        for (int column = columnRange.first; column < columnRange.second; ++column) {
            const int left = column * SIZE;
            const int right = std::min(width, left + SIZE);
            bool clear = true;
            bool opaque = true;
            // Stops as soon as the tile can be neither clear nor opaque.
            for (int y = top; y < bottom && (clear || opaque); ++y) {
                const std::uint8_t* pixel =
                    pixels + (static_cast<size_t>(y - rowRange.first * SIZE) * width + left) * 4;
                for (const std::uint8_t* end = pixel + static_cast<size_t>(right - left) * 4; pixel != end;
                     pixel += 4) {
                    // Alpha alone is not enough for clear: with multiplied colours, a pixel of
                    // alpha 0 that has some colour left still adds light.
                    clear = clear && (pixel[0] | pixel[1] | pixel[2] | pixel[3]) == 0;
                    opaque = opaque && pixel[3] == 255;
                }
            }
            kinds[static_cast<size_t>(row) * columns + column] = clear    ? Kind::CLEAR
                                                                 : opaque ? Kind::OPAQUE
                                                                          : Kind::MIXED;
        }
    }
}

void PixelBuffer::mapCover() {
    cover.reset(width, height, version);
    mapTiles(*this, Rectangle(0, 0, width, height));
}

void PixelBuffer::mapCover(const Rectangle& changed) {
    // Single tiles can be updated only on a map that spans the whole buffer; otherwise everything
    // is mapped afresh.
    if (cover.kinds.empty() || cover.columns * TileCover::SIZE < width || cover.rows * TileCover::SIZE < height) {
        mapCover();
    } else {
        mapTiles(*this, changed);
    }
}

// Gives the kind that all tiles under the rectangle share, and MIXED when they differ, the map is
// missing or out of date, or the rectangle is empty.
TileCover::Kind PixelBuffer::coverOf(const Rectangle& pixels) const {
    if (cover.kinds.empty() || cover.version != version || pixels.empty()) {
        return TileCover::Kind::MIXED;
    }
    // The right edge is exclusive: 64 makes pixel 63 the last one, while 64.5 still takes in pixel
    // 64.
    const int lastColumn = tileOf(std::ceil(pixels.right()) - 1, width);
    const int lastRow = tileOf(std::ceil(pixels.bottom()) - 1, height);
    const TileCover::Kind kind =
        cover.kinds[static_cast<size_t>(tileOf(pixels.y, height)) * cover.columns + tileOf(pixels.x, width)];
    for (int row = tileOf(pixels.y, height); row <= lastRow && kind != TileCover::Kind::MIXED; ++row) {
        for (int column = tileOf(pixels.x, width); column <= lastColumn; ++column) {
            if (cover.kinds[static_cast<size_t>(row) * cover.columns + column] != kind) {
                return TileCover::Kind::MIXED;
            }
        }
    }
    return kind;
}

// Returns the smallest block of whole tiles around those that are not clear, so it may reach
// beyond the rectangle asked for and beyond the picture's edge.
Rectangle PixelBuffer::unclearTiles(const Rectangle& pixels) const {
    if (pixels.empty()) {
        return {};
    }
    const int firstColumn = tileOf(pixels.x, width);
    const int firstRow = tileOf(pixels.y, height);
    const int lastColumn = tileOf(std::ceil(pixels.right()) - 1, width);
    const int lastRow = tileOf(std::ceil(pixels.bottom()) - 1, height);
    const auto tiles = [](int first, int last, int firstRow, int lastRow) {
        return Rectangle(first * TileCover::SIZE, firstRow * TileCover::SIZE, (last + 1 - first) * TileCover::SIZE,
                         (lastRow + 1 - firstRow) * TileCover::SIZE);
    };
    // Without a current map any tile may show something, so all of them are returned.
    if (cover.kinds.empty() || cover.version != version) {
        return tiles(firstColumn, lastColumn, firstRow, lastRow);
    }
    // The bounds start inside out, so the first tile found sets all four, and `left` stays greater
    // than `right` if there is none.
    int left = lastColumn + 1;
    int right = firstColumn - 1;
    int top = lastRow + 1;
    int bottom = firstRow - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const TileCover::Kind* kinds = cover.kinds.data() + static_cast<size_t>(row) * cover.columns;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (kinds[column] != TileCover::Kind::CLEAR) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    return left <= right ? tiles(left, right, top, bottom) : Rectangle();
}

Texture::Texture(const Ref<PixelBuffer>& buffer, const Rectangle& pixels, double pixelsPerPoint, std::string label)
    : source(buffer), area(pixels), scale(pixelsPerPoint), name(std::move(label)) {}

Ref<Texture> Texture::fromPng(const Bytes& file, std::string name) {
    const Ref<PixelBuffer> buffer = readPng(file, name);
    return whole(buffer, 1, std::move(name));
}

Ref<Texture> Texture::fromPngFile(const std::filesystem::path& path, std::string name) {
    const Ref<PixelBuffer> buffer = readPng(file::read(path), name);
    rereadFrom(*buffer, path);
    return whole(buffer, 1, std::move(name));
}

Ref<Texture> Texture::fromCompressed(Bytes file, double scale, const Callback<>& onUploaded) {
    const Ref<PixelBuffer> buffer = readAstc(std::move(file));
    uploadLater(buffer, onUploaded);
    return whole(buffer, scale, {});
}

Ref<Texture> Texture::fromCompressedFile(Bytes file, std::function<Bytes()> reread, double scale,
                                         const Callback<>& onUploaded) {
    const Ref<PixelBuffer> buffer = readAstc(std::move(file));
    // Works like the refill for PNG files, but the caller's function supplies the bytes, and the
    // new pixels must have the old size.
    buffer->refill = [reread = std::move(reread), width = buffer->width, height = buffer->height] {
        const Ref<PixelBuffer> again = readAstc(reread());
        if (again->width != width || again->height != height) {
            throw std::runtime_error("A compressed texture has changed since it was first read.");
        }
        return std::move(again->data);
    };
    uploadLater(buffer, onUploaded);
    return whole(buffer, scale, {});
}

// The rectangle is relative to this texture, so regions can be nested. At scale 2, in an area that
// starts at pixel (100, 0), the points (10, 5, 20, 20) become the pixels (120, 10, 40, 40).
Ref<Texture> Texture::region(const Rectangle& points, std::string regionName) const {
    const Rectangle pixels(area.x + points.x * scale, area.y + points.y * scale, points.width * scale,
                           points.height * scale);
    return make<Texture>(source, pixels, scale, std::move(regionName));
}

// The result is a fraction of the whole buffer, not of this texture's area: pixel 120 in a buffer
// 400 wide gives 0.3.
Rectangle Texture::coordinates(const Rectangle& points) const {
    const double wide = source->width;
    const double high = source->height;
    return {(area.x + points.x * scale) / wide, (area.y + points.y * scale) / high, points.width * scale / wide,
            points.height * scale / high};
}

void Texture::dispose() {
    // Assigning a new value lets go of the memory, which clearing might keep.
    source->data = Bytes();
    source->refill = nullptr;
    // The new version puts the tile map out of date, so it no longer describes pixels that are
    // gone.
    ++source->version;
}

} // namespace platform
