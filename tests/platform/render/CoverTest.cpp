/*
 * Checks the map of clear, opaque and mixed tiles that a pixel buffer keeps, and that the painting
 * it saves never shows. The first test reads the map directly. The other two paint the same scene
 * twice, once with the shortcut and once without, and compare the pixels. Each scene is painted in
 * two frames by one Painter while a small quad moves, so the second frame repaints only the
 * damaged part. New cases need pictures whose tiles differ in kind, or the shortcut is not
 * exercised.
 */
#include "platform/Fixtures.h"
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

namespace platform {
namespace {

constexpr int WIDTH = 256;
constexpr int HEIGHT = 192;
constexpr Rectangle ALL(0, 0, WIDTH, HEIGHT);
constexpr Rectangle WHOLE_TEXTURE(0, 0, 1, 1);
using Rgba = std::array<std::uint8_t, 4>;
using Kind = TileCover::Kind;

// Rows follow one another from the top with four bytes a pixel, so pixel x, y starts at byte (y *
// width + x) * 4.
Bytes pixelsOf(int width, int height, const std::function<Rgba(int x, int y)>& pixel) {
    Bytes bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba rgba = pixel(x, y);
            bytes.insert(bytes.end(), rgba.begin(), rgba.end());
        }
    }
    return bytes;
}

Ref<PixelBuffer> bufferOf(int width, int height, const std::function<Rgba(int x, int y)>& pixel) {
    auto buffer = make<PixelBuffer>();
    buffer->width = width;
    buffer->height = height;
    buffer->data = pixelsOf(width, height, pixel);
    // Comes last, as the map is made from the size and the pixels set above.
    buffer->mapCover();
    return buffer;
}

Rgba opaque(int x, int y) {
    // The casts wrap around at 256: at x = 40 the red is 280 - 256 = 24. Neighbouring pixels
    // differ, so a picture that is shifted or badly filtered does not compare equal.
    return {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(x + y * 3),
            255};
}

/// Clear in its left tiles, half seen through in the middle ones, opaque on the right.
Rgba banded(int x, int y) {
    if (x < 64) {
        return {0, 0, 0, 0};
    }
    const Rgba colour = opaque(x, y);
    // The colours are halved along with the alpha, as they are stored premultiplied: at most 255 /
    // 2 = 127, which stays within the alpha of 128.
    return x < 128 ? Rgba{static_cast<std::uint8_t>(colour[0] / 2), static_cast<std::uint8_t>(colour[1] / 2),
                          static_cast<std::uint8_t>(colour[2] / 2), 128}
                   : colour;
}

/// Opaque but for its first column of tiles, which is half seen through.
Rgba edged(int x, int y) {
    return x < 16 ? Rgba{60, 0, 0, 128} : opaque(x, y);
}

/// Clear but for a block in the middle, which is opaque but for its seen-through edge.
Rgba framed(int x, int y) {
    // The block takes up x from 16 to 47 and y from 16 to 31, which is two whole tiles side by
    // side. Its seen-through rim leaves neither of them opaque.
    if (x < 16 || x >= 48 || y < 16 || y >= 32) {
        return {0, 0, 0, 0};
    }
    return x == 16 || x == 47 || y == 16 || y == 31 ? Rgba{40, 90, 0, 128} : opaque(x, y);
}

struct Pictures {
    Ref<PixelBuffer> full = bufferOf(WIDTH, HEIGHT, opaque);
    Ref<PixelBuffer> small = bufferOf(64, 48, opaque);
    Ref<PixelBuffer> bands = bufferOf(WIDTH, HEIGHT, banded);
    Ref<PixelBuffer> edge = bufferOf(48, 48, edged);
    Ref<PixelBuffer> frame = bufferOf(64, 48, framed);

    // Leaves the pixels as they are and drops only what is known of them, so that the same buffers
    // can be painted again without the shortcut.
    void forgetCovers() {
        for (PixelBuffer* buffer : {full.get(), small.get(), bands.get(), edge.get(), frame.get()}) {
            buffer->cover = TileCover();
        }
    }
};

TEST(TileCover, MapsWhatEachTileHoldsForTheBuffersVersion) {
    const Ref<PixelBuffer> buffer = bufferOf(40, 20, edged);
    // Tiles are 16 pixels wide and high and the last ones may be cut short: 40 pixels give columns
    // of 16, 16 and 8, and 20 give rows of 16 and 4.
    EXPECT_EQ(buffer->cover.columns, 3);
    EXPECT_EQ(buffer->cover.rows, 2);
    EXPECT_EQ(buffer->coverOf(Rectangle(16, 0, 24, 20)), Kind::OPAQUE) << "the tiles cut short at the edges";
    // Pixels 15 and 16 lie in different tiles, one half seen through and one opaque, so together
    // they are mixed.
    EXPECT_EQ(buffer->coverOf(Rectangle(15, 0, 2, 1)), Kind::MIXED);
    EXPECT_EQ(bufferOf(40, 20, banded)->coverOf(Rectangle(-5, 0, 10, 1)), Kind::CLEAR)
        << "beyond the edge reads the edge";

    const Ref<PixelBuffer> whole = bufferOf(40, 20, opaque);
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 40, 20)), Kind::OPAQUE);
    // The alpha of the pixel at 20, 5, which is byte 220 * 4 + 3 = 883. It lies in the second tile
    // of the first row.
    whole->data[(5 * 40 + 20) * 4 + 3] = 254;
    ++whole->version;
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 1, 1)), Kind::MIXED) << "a map of another version holds nothing";
    // Mapping just the changed pixel is enough to make the map hold for the new version. The first
    // column is opaque again, and only the tile with the changed pixel is mixed.
    whole->mapCover(Rectangle(20, 5, 1, 1));
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 16, 20)), Kind::OPAQUE);
    EXPECT_EQ(whole->coverOf(Rectangle(16, 0, 16, 16)), Kind::MIXED);

    const ScratchFolder folder;
    Picture(WIDTH, HEIGHT, pixelsOf(WIDTH, HEIGHT, banded)).savePng(folder.path / "banded.png");
    // The map must be there without a call to mapCover, as reading the file makes it.
    const Ref<Texture> read = Texture::fromPngFile(folder.path / "banded.png");
    EXPECT_EQ(read->get_buffer()->coverOf(Rectangle(0, 0, 64, HEIGHT)), Kind::CLEAR);
    EXPECT_EQ(read->get_buffer()->coverOf(Rectangle(128, 0, 128, HEIGHT)), Kind::OPAQUE);
}

/// The same lists painted with the buffers' maps and without them, once whole and once where a small quad moved over
/// them, give the same pixels.
TEST(TileCover, PaintingOverWhatItKnowsGivesThePixelsOfPaintingEverything) {
    struct Case {
        const char* what;
        // A pointer to a member, so that one table of cases serves the new set of pictures made
        // for each case.
        Ref<PixelBuffer> Pictures::*picture;
        Rectangle place;
        DrawState state;
        Rectangle coordinates = WHOLE_TEXTURE;
        Color tint = 0xFFFFFF;
        bool masked = false;
        bool hidesTarget = false;
    };
    // A picture hides what is under it only if it is known to be opaque over the whole target. At
    // half pixels it leaves part of the first row and column open. The filtered case starts at
    // texel 16, right at the tile's edge, where smoothing mixes in texel 15, which is seen
    // through.
    const std::vector<Case> cases = {
        {"an opaque picture over all", &Pictures::full, ALL, {}, WHOLE_TEXTURE, 0xFFFFFF, false, true},
        {"an opaque picture over part", &Pictures::small, {16, 16, 160, 128}, {}},
        {"clear tiles", &Pictures::bands, ALL, {}},
        {"scaled up", &Pictures::small, ALL, {}, WHOLE_TEXTURE, 0xFFFFFF, false, true},
        {"at half pixels", &Pictures::full, {0.5, 0.5, WIDTH, HEIGHT}, {}},
        {"tinted", &Pictures::full, ALL, {}, WHOLE_TEXTURE, 0x80C0FF, false, true},
        {"added", &Pictures::full, ALL, {Matrix(), 1, true}},
        {"seen through", &Pictures::full, ALL, {Matrix(), 0.9}},
        {"masked", &Pictures::full, ALL, {}, WHOLE_TEXTURE, 0xFFFFFF, true},
        {"filtered next to a tile seen through", &Pictures::edge, ALL, {}, Rectangle(16.0 / 48, 0, 32.0 / 48, 1)},
        {"turned",
         &Pictures::full,
         {-40, -40, WIDTH + 80, HEIGHT + 80},
         {Matrix::rotation(0.1).then(Matrix::translation(10, -20))}},
    };
    const auto add = [](DrawList& list, const Case& tried, Pictures& pictures) {
        if (tried.masked) {
            list.mark(DrawList::Action::BEGIN_MASK);
            // The mask is 200 pixels wide and the target 256, so the last 56 columns must still
            // show what lies beneath the picture.
            list.addRectangle(Rectangle(0, 0, 200, HEIGHT), 0xFFFFFF, {});
            list.mark(DrawList::Action::BEGIN_MASKED);
        }
        const QuadCorners quad = makeQuad(tried.place, tried.coordinates, tried.tint);
        list.add((pictures.*tried.picture).get(), {&quad, 1}, tried.state);
        if (tried.masked) {
            list.mark(DrawList::Action::END_MASKED);
        }
    };
    // The moving quad's damage lies within every picture but the turned one.
    const auto paint = [&add](const Case& tried, Pictures& pictures) {
        // One Painter for both frames, as it has to know the first to repaint only what changed in
        // the second.
        Painter painter;
        std::vector<Picture> painted;
        bool hid = false;
        // The quad is 12 pixels wide, so between the frames it leaves x from 70 to 82 and comes to
        // x from 100 to 112.
        for (const double x : {70.0, 100.0}) {
            DrawList list;
            list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
            list.addRectangle(Rectangle(0, 0, WIDTH, HEIGHT), 0x204080, {});
            list.addRectangle(Rectangle(20, 20, 100, 100), 0xFFFF00, {Matrix(), 0.5});
            add(list, tried, pictures);
            // Whether the picture hid the two plain rectangles under it.
            hid = list.get_isOpaque() && list.get_steps().front().buffer != nullptr;
            // Partly seen through, so a mistake in what was painted beneath it shows as well.
            list.addRectangle(Rectangle(x, 40, 12, 12), 0xFF00FF, {Matrix(), 0.7});
            painter.paint(list, WIDTH, HEIGHT);
            painted.push_back(painter.read());
        }
        // Had the second frame been painted whole, the comparison would say nothing about painting
        // a part.
        EXPECT_FALSE(painter.get_paintedWhole()) << tried.what;
        return std::pair(painted, hid);
    };
    const OffscreenContext context;
    for (const Case& tried : cases) {
        Pictures pictures;
        const auto [known, hid] = paint(tried, pictures);
        EXPECT_EQ(hid, tried.hidesTarget) << tried.what;
        pictures.forgetCovers();
        const auto [unknown, unknownHid] = paint(tried, pictures);
        // Without the maps no picture may hide anything, not even one that did before. This run is
        // therefore the full painting that the other is measured against.
        EXPECT_FALSE(unknownHid) << tried.what;
        for (size_t frame = 0; frame < known.size(); ++frame) {
            EXPECT_TRUE(known[frame] == unknown[frame]) << tried.what << ", frame " << frame;
        }
    }
}

/// A step of a few quads is painted only where they show tiles that are not clear; one of more quads than are looked
/// at is painted whole. The same quad painted both ways, under a clip, with a small quad moving over it, gives the
/// same pixels.
TEST(TileCover, AStepCutShortToWhatItShowsPaintsWhatTheWholeStepPaints) {
    struct Case {
        const char* what;
        Ref<PixelBuffer> Pictures::*picture;
        Rectangle place;
        Rectangle coordinates = WHOLE_TEXTURE;
        Rectangle clip = ALL;
        DrawState state;
    };
    // The moving quad's damage lies across the edges of each picture's block of ink.
    const std::vector<Case> cases = {
        {"filtered, at half pixels", &Pictures::frame, {37.5, 20.5, 96, 72}},
        {"mirrored", &Pictures::frame, {37, 20, 96, 72}, Rectangle(1, 1, -1, -1)},
        {"magnified", &Pictures::frame, {6, -40, 256, 192}},
        {"mirrored by the matrix",
         &Pictures::frame,
         {-130, 20, 96, 72},
         WHOLE_TEXTURE,
         ALL,
         {Matrix::scaling(-1.5, 1)}},
        {"clamped beyond the buffer", &Pictures::edge, {0, 0, 192, 192}, Rectangle(-1, 0, 2, 1)},
        {"beside ink in the buffer", &Pictures::frame, {40.5, 30, 97, 64}, Rectangle(48.0 / 64, 0, 16.0 / 64, 1)},
        {"under a clip that ends within a pixel", &Pictures::full, ALL, WHOLE_TEXTURE, {10.6, 0, 100.8, 60}},
        {"under a clip that starts within a pixel", &Pictures::full, ALL, WHOLE_TEXTURE, {70.4, 30, 50, 60}},
    };
    // With these blank quads and the real one, the step has 17 quads, too many to be cut short.
    // Without them it has one. Should the painter come to look at more quads, this number must
    // grow, or both runs take the same way.
    constexpr size_t MORE_THAN_LOOKED_AT = 16;
    const auto paint = [](const Case& tried, bool whole) {
        Pictures pictures;
        Painter painter;
        std::vector<Picture> painted;
        for (const double x : {70.0, 100.0}) {
            DrawList list;
            list.reset(ALL);
            list.addRectangle(ALL, 0x204080, {});
            // Pushed after the background and popped before the moving quad, so it cuts only the
            // picture. A clip from 10.6 that is 100.8 wide ends at 111.4, within a pixel on both
            // sides.
            list.pushClip(tried.clip);
            // Quads that paint nothing, in the same step.
            std::vector<QuadCorners> quads(whole ? MORE_THAN_LOOKED_AT : 0,
                                           makeQuad(tried.place, tried.coordinates, 0, 0));
            quads.push_back(makeQuad(tried.place, tried.coordinates));
            list.add((pictures.*tried.picture).get(), quads, tried.state);
            list.popClip();
            list.addRectangle(Rectangle(x, 40, 12, 12), 0xFF00FF, {Matrix(), 0.7});
            painter.paint(list, WIDTH, HEIGHT);
            painted.push_back(painter.read());
        }
        EXPECT_FALSE(painter.get_paintedWhole()) << tried.what;
        return painted;
    };
    const OffscreenContext context;
    for (const Case& tried : cases) {
        // Both runs keep the maps of their buffers, so the number of quads is all that differs
        // between them.
        const std::vector<Picture> cut = paint(tried, false);
        const std::vector<Picture> whole = paint(tried, true);
        for (size_t frame = 0; frame < cut.size(); ++frame) {
            EXPECT_TRUE(cut[frame] == whole[frame]) << tried.what << ", frame " << frame;
        }
    }
}

} // namespace
} // namespace platform
