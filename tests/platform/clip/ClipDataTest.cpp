#include "platform/clip/ClipData.h"
#include "platform/base/File.h"
#include "platform/display/Texture.h"

#include <gmock/gmock.h>
#include <rlottie.h>

namespace platform {
namespace {

constexpr int TILE = 16;

/// A frame drawn straight by rlottie and cut to its ink, as red, green, blue, alpha bytes.
struct Plain {
    Rectangle ink;
    Bytes pixels;

    /// The pixels of a tile, counted on the canvas, that lie within the ink.
    Bytes tile(int column, int row) const {
        const Rectangle part = Rectangle(column * TILE, row * TILE, TILE, TILE).intersected(ink);
        Bytes kept;
        for (auto y = static_cast<size_t>(part.y); y < static_cast<size_t>(part.bottom()); ++y) {
            const auto* from = pixels.data() + ((y - static_cast<size_t>(ink.y)) * static_cast<size_t>(ink.width) +
                                                static_cast<size_t>(part.x - ink.x)) *
                                                   4;
            kept.insert(kept.end(), from, from + static_cast<size_t>(part.width) * 4);
        }
        return kept;
    }
};

class PlainDrawing {
public:
    explicit PlainDrawing(const Bytes& source)
        : animation(rlottie::Animation::loadFromData(std::string(source.begin(), source.end()), "", "", false)) {
        animation->size(width, height);
    }

    Plain draw(int frame) const {
        std::vector<std::uint32_t> canvas(width * height, 0);
        animation->renderSync(frame - 1, rlottie::Surface(canvas.data(), width, height, width * 4));
        size_t left = width;
        size_t top = height;
        size_t right = 0;
        size_t bottom = 0;
        for (size_t y = 0; y < height; ++y) {
            for (size_t x = 0; x < width; ++x) {
                if (canvas[y * width + x] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
            }
        }
        Plain plain;
        if (right == 0) {
            return plain;
        }
        plain.ink = Rectangle(left, top, right - left, bottom - top);
        for (size_t y = top; y < bottom; ++y) {
            for (size_t x = left; x < right; ++x) {
                const std::uint32_t argb = canvas[y * width + x];
                plain.pixels.insert(plain.pixels.end(),
                                    {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                     static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
            }
        }
        return plain;
    }

private:
    std::unique_ptr<rlottie::Animation> animation;
    size_t width = 0;
    size_t height = 0;
};

Bytes pixelsOf(const ClipData::Frame& frame) {
    PixelBuffer& buffer = *frame.texture->get_buffer();
    return buffer.data.empty() ? buffer.refill() : buffer.data;
}

/// Tells whether the frame was drawn anew since the last call, by its prints, which each drawing makes afresh.
class Drawings {
public:
    explicit Drawings(ClipData& animation) : data(animation) {}

    bool drawn(int frame) {
        const auto tiles = data.getFrame(frame).texture->get_buffer()->tiles;
        Object::collect();
        return std::exchange(seen[frame], tiles) != tiles;
    }

private:
    ClipData& data;
    std::map<int, std::shared_ptr<const TilePrints>> seen;
};

class Frames : public testing::Test {
protected:
    ~Frames() override { Object::collect(); }
};

TEST_F(Frames, AKeptFrameGivesThePixelsAndPrintsOfAPlainDrawing) {
    const Bytes source = file::read(std::filesystem::path(TALVESSA_RESOURCES) / "animation/Title01.json");
    const auto title = make<ClipData>(source);
    const PlainDrawing plainly(source);
    // Taken twice each, the second time from what the cache kept, and once again after all the others.
    const std::vector<int> frames = {1, 12, 21, 40, 61, 80, 120, 151, 12, 80, 1, 151};
    std::map<int, Plain> plain;
    std::map<int, std::shared_ptr<const TilePrints>> prints;
    bool unaligned = false;
    bool clear = false;
    for (const int frame : frames) {
        SCOPED_TRACE(frame);
        if (!plain.contains(frame)) {
            plain[frame] = plainly.draw(frame);
        }
        const Plain& expected = plain[frame];
        const ClipData::Frame got = title->getFrame(frame);
        ASSERT_EQ(!got.texture, expected.ink.empty());
        if (!got.texture) {
            continue;
        }
        const PixelBuffer& buffer = *got.texture->get_buffer();
        EXPECT_EQ(Rectangle(buffer.tiles->left, buffer.tiles->top, buffer.width, buffer.height), expected.ink);
        EXPECT_EQ(pixelsOf(got), expected.pixels);
        // The buffer knows which of its own tiles are clear or opaque, as its pixels show.
        PixelBuffer mapped;
        mapped.width = buffer.width;
        mapped.height = buffer.height;
        mapped.data = expected.pixels;
        mapped.mapCover();
        EXPECT_EQ(buffer.cover.kinds, mapped.cover.kinds);
        EXPECT_EQ(buffer.cover.version, buffer.version);
        unaligned = unaligned || static_cast<int>(expected.ink.right()) % TILE != 0 ||
                    static_cast<int>(expected.ink.bottom()) % TILE != 0;

        // A print is 0 just where the tile is clear.
        const TilePrints& tiles = *buffer.tiles;
        prints[frame] = buffer.tiles;
        for (int row = tiles.firstRow; row < tiles.firstRow + tiles.rows; ++row) {
            for (int column = tiles.firstColumn; column < tiles.firstColumn + tiles.columns; ++column) {
                const Bytes pixels = expected.tile(column, row);
                const bool isClear = std::ranges::all_of(pixels, [](std::uint8_t byte) { return byte == 0; });
                EXPECT_EQ(tiles.at(column, row) == 0, isClear) << column << ", " << row;
                clear = clear || isClear;
            }
        }
    }
    EXPECT_TRUE(unaligned) << "no frame has tiles cut by the edge of its ink";
    EXPECT_TRUE(clear) << "no frame has a clear tile";
    EXPECT_TRUE(plain[1].ink.empty()) << "the movie starts on an empty frame";

    // Two frames' prints differ just where their pixels do.
    const TilePrints& first = *prints[21];
    const TilePrints& second = *prints[40];
    const Rectangle both = plain[21].ink.intersected(plain[40].ink);
    int alike = 0;
    for (int row = first.firstRow; row < first.firstRow + first.rows; ++row) {
        for (int column = first.firstColumn; column < first.firstColumn + first.columns; ++column) {
            const Rectangle tile(column * TILE, row * TILE, TILE, TILE);
            if (first.at(column, row) != 0 && tile.intersected(both) == tile) {
                const bool same = plain[21].tile(column, row) == plain[40].tile(column, row);
                EXPECT_EQ(first.at(column, row) == second.at(column, row), same) << column << ", " << row;
                alike += same ? 1 : 0;
            }
        }
    }
    EXPECT_GT(alike, 0);
}

TEST_F(Frames, AShownFrameGivesItsTextureAgainAndAKeptOneIsNotDrawnAgain) {
    const Bytes source = file::read(std::filesystem::path(TALVESSA_RESOURCES) / "animation/Title01.json");
    const auto title = make<ClipData>(source);
    Drawings drawings(*title);
    const Ref<Texture> shown = title->getFrame(30).texture;
    EXPECT_EQ(title->getFrame(30).texture, shown);
    const auto before = shown->get_buffer()->serial;
    Object::collect();
    EXPECT_EQ(title->getFrame(30).texture->get_buffer()->serial, before);

    // The lead-in and the loop that the title plays, twice over.
    for (int frame = 2; frame <= 80; ++frame) {
        EXPECT_TRUE(drawings.drawn(frame)) << frame;
    }
    for (int frame = 2; frame <= 80; ++frame) {
        EXPECT_FALSE(drawings.drawn(frame)) << "frame " << frame << " was drawn again";
    }
}

/// On a large canvas, frames 1 to 5 fill it, and frames 6 to 20 show only two small squares in opposite corners.
constexpr std::string_view LARGE = R"({"v":"5.5.2","fr":10,"ip":0,"op":20,"w":1200,"h":1200,"layers":[
{"ty":4,"ind":1,"ip":0,"op":5,"st":0,"ks":{"p":{"a":0,"k":[600,600]}},"shapes":[
{"ty":"rc","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[1200,1200]},"r":{"a":0,"k":0}},
{"ty":"fl","c":{"a":0,"k":[0,0,1,1]},"o":{"a":0,"k":100}}]},
{"ty":4,"ind":2,"ip":5,"op":20,"st":0,"ks":{"p":{"a":0,"k":[0,0]}},"shapes":[
{"ty":"rc","p":{"a":0,"k":[10,10]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
{"ty":"rc","p":{"a":0,"k":[1190,1190]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
{"ty":"fl","c":{"a":0,"k":[0,1,0,1]},"o":{"a":0,"k":100}}]}]})";

TEST_F(Frames, TheCacheCountsWhatFramesKeepAndLetsTheOldestGoOverItsBound) {
    const auto large = make<ClipData>(Bytes(LARGE.begin(), LARGE.end()));
    Drawings drawings(*large);
    // Each of these spans the canvas, nearly six megabytes at full size, but keeps only the eight tiles that the
    // squares meet. Two frames that fill the canvas fit in the cache, a third does not.
    for (int frame = 6; frame <= 20; ++frame) {
        ASSERT_EQ(large->getFrame(frame).place.width, 1200);
        EXPECT_TRUE(drawings.drawn(frame));
    }
    EXPECT_FALSE(drawings.drawn(6));

    // A frame that is lost from the cache while its texture lives is drawn again for a lost context.
    const ClipData::Frame shown = large->getFrame(1);
    const Bytes pixels = pixelsOf(shown);
    EXPECT_TRUE(drawings.drawn(1));
    EXPECT_TRUE(drawings.drawn(2));
    EXPECT_FALSE(drawings.drawn(1));
    EXPECT_TRUE(drawings.drawn(3));
    EXPECT_FALSE(drawings.drawn(3));
    EXPECT_TRUE(drawings.drawn(6));
    EXPECT_TRUE(drawings.drawn(2));
    EXPECT_EQ(pixelsOf(shown), pixels);
    EXPECT_EQ(pixels.size(), size_t{1200} * 1200 * 4);
}

} // namespace
} // namespace platform
