#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// A print of each square tile of a picture that changes in place, such as the canvas that an animation's frames are
/// drawn on, for a buffer cut from it. Two buffers cut from pictures laid in the same place can tell by them which
/// tiles differ.
struct TilePrints {
    int size = 0;
    /// Where the buffer's first pixel lies on the picture.
    int left = 0;
    int top = 0;
    /// The tiles printed, counted on the picture; the rest are clear.
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
    /// Row by row; 0 for a clear tile.
    std::vector<std::uint64_t> prints;

    std::uint64_t at(int column, int row) const {
        column -= firstColumn;
        row -= firstRow;
        return column >= 0 && row >= 0 && column < columns && row < rows
                   ? prints[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)]
                   : 0;
    }
};

/// What each square tile of a pixel buffer holds: clear where all its bytes are 0, opaque where all its alphas are
/// 255. Painting can pass over what an opaque tile hides, and over a quad that shows only clear ones.
struct TileCover {
    enum class Kind : std::uint8_t { MIXED, CLEAR, OPAQUE };
    static constexpr int SIZE = 16;

    int columns = 0;
    int rows = 0;
    /// The buffer's version that the map holds for; other versions have none.
    unsigned version = 0;
    /// Row by row; empty where the pixels were never seen on the processor.
    std::vector<Kind> kinds;

    /// Makes the map of a picture of this size, each tile mixed until it is mapped.
    void reset(int width, int height, unsigned forVersion);
    /// Maps the tiles from the first of each range of columns and rows up to the second, which is left out, from
    /// the red, green, blue, alpha bytes of a picture of `width` x `height` pixels, given from the top row of the
    /// first row of tiles on.
    void map(const std::uint8_t* pixels, int width, int height, std::pair<int, int> columnRange,
             std::pair<int, int> rowRange);
};

/// The pixels behind one or more textures. They stay in memory, so that a lost context can be refilled, unless they
/// can be made again.
class PixelBuffer : public Object {
public:
    int width = 0;
    int height = 0;
    /// The ASTC block size; 0 for plain red, green, blue, alpha bytes. Alpha is premultiplied either way.
    int blockWidth = 0;
    int blockHeight = 0;
    /// Empty once disposed, and also while `refill` can make the pixels again.
    Bytes data;
    /// Makes `data` again, for pixels that come from a file or can be drawn anew. A buffer that has it lets go of its
    /// pixels once the graphics processor holds them, and asks for them only when a lost context needs them again.
    std::function<Bytes()> refill;
    /// Raised by whoever changes `data`.
    unsigned version = 0;
    /// For pixels cut from a picture that changes in place; null for the rest.
    std::shared_ptr<const TilePrints> tiles;
    /// Made from `data` by `mapCover`, and true only for the version it was made at.
    TileCover cover;
    /// Nothing is drawn then.
    bool get_isDisposed() const { return data.empty() && !refill; }
    /// Maps the tiles of `data` for the present version: all of them, or where the pixels of `changed` are new.
    void mapCover();
    void mapCover(const Rectangle& changed);
    /// What the tiles that hold this rectangle of pixels show together; mixed when they are not known.
    TileCover::Kind coverOf(const Rectangle& pixels) const;
    /// The smallest run of whole tiles, among those that hold this rectangle of pixels, outside which they are all
    /// clear; empty when all of them are, and all of them when the tiles are not known.
    Rectangle unclearTiles(const Rectangle& pixels) const;
    /// Never used twice, unlike the buffer's address.
    const std::uint64_t serial = ++made;

private:
    static inline std::uint64_t made = 0;
};

/// A rectangle of a pixel buffer, measured in points.
class Texture : public Object {
public:
    /// `pixelsPerPoint` is the texture scale.
    Texture(const Ref<PixelBuffer>& buffer, const Rectangle& pixels, double pixelsPerPoint, std::string label = {});

    /// These throw when the bytes are not such a file.
    static Ref<Texture> fromPng(const Bytes& file, std::string name = {});
    /// From an .astc file. With a callback the upload is made on a later turn, and the callback follows it.
    static Ref<Texture> fromCompressed(Bytes file, double scale = 1, const Callback<>& onUploaded = nullptr);
    /// Like `fromPng`, from a file that is read again, rather than kept, should a lost context need the pixels.
    static Ref<Texture> fromPngFile(const std::filesystem::path& path, std::string name = {});
    /// Like `fromCompressed`, but the pixels are let go once uploaded, and `reread` gives the same file again should a
    /// lost context need them.
    static Ref<Texture> fromCompressedFile(Bytes file, std::function<Bytes()> reread, double scale = 1,
                                           const Callback<>& onUploaded = nullptr);

    /// A part of this texture, given in points.
    Ref<Texture> region(const Rectangle& points, std::string regionName = {}) const;

    double get_width() const { return area.width / scale; }
    double get_height() const { return area.height / scale; }
    double get_scale() const { return scale; }
    const std::string& get_name() const { return name; }
    PixelBuffer* get_buffer() const { return source; }
    /// The texture coordinates of a rectangle given in this texture's points.
    Rectangle coordinates(const Rectangle& points) const;

    /// Frees the pixels, also for every other texture over the same buffer.
    void dispose();

private:
    Ref<PixelBuffer> source;
    Rectangle area;
    double scale;
    std::string name;
};

} // namespace platform
