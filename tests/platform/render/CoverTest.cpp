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
using Rgba = std::array<std::uint8_t, 4>;
using Kind = TileCover::Kind;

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
    buffer->mapCover();
    return buffer;
}

Rgba opaque(int x, int y) {
    return {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(x + y * 3),
            255};
}

/// Clear in its left tiles, half seen through in the middle ones, opaque on the right.
Rgba banded(int x, int y) {
    if (x < 64) {
        return {0, 0, 0, 0};
    }
    const Rgba colour = opaque(x, y);
    return x < 128 ? Rgba{static_cast<std::uint8_t>(colour[0] / 2), static_cast<std::uint8_t>(colour[1] / 2),
                          static_cast<std::uint8_t>(colour[2] / 2), 128}
                   : colour;
}

/// Opaque but for its first column of tiles, which is half seen through.
Rgba edged(int x, int y) {
    return x < 16 ? Rgba{60, 0, 0, 128} : opaque(x, y);
}

struct Pictures {
    Ref<PixelBuffer> full = bufferOf(WIDTH, HEIGHT, opaque);
    Ref<PixelBuffer> small = bufferOf(64, 48, opaque);
    Ref<PixelBuffer> bands = bufferOf(WIDTH, HEIGHT, banded);
    Ref<PixelBuffer> edge = bufferOf(48, 48, edged);

    void forgetCovers() {
        for (PixelBuffer* buffer : {full.get(), small.get(), bands.get(), edge.get()}) {
            buffer->cover = TileCover();
        }
    }
};

void addPicture(DrawList& list, PixelBuffer& buffer, const Rectangle& place, const DrawState& state = {},
                const Rectangle& coordinates = Rectangle(0, 0, 1, 1), Color tint = 0xFFFFFF) {
    const QuadCorners quad = makeQuad(place, coordinates, tint);
    list.add(&buffer, {&quad, 1}, state);
}

TEST(TileCover, MapsWhatEachTileHoldsForTheBuffersVersion) {
    const Ref<PixelBuffer> buffer = bufferOf(40, 20, edged);
    EXPECT_EQ(buffer->cover.columns, 3);
    EXPECT_EQ(buffer->cover.rows, 2);
    EXPECT_EQ(buffer->coverOf(Rectangle(16, 0, 24, 20)), Kind::OPAQUE) << "the tiles cut short at the edges";
    EXPECT_EQ(buffer->coverOf(Rectangle(15, 0, 2, 1)), Kind::MIXED);
    EXPECT_EQ(bufferOf(40, 20, banded)->coverOf(Rectangle(-5, 0, 10, 1)), Kind::CLEAR)
        << "beyond the edge reads the edge";

    const Ref<PixelBuffer> whole = bufferOf(40, 20, opaque);
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 40, 20)), Kind::OPAQUE);
    whole->data[(5 * 40 + 20) * 4 + 3] = 254;
    ++whole->version;
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 1, 1)), Kind::MIXED) << "a map of another version holds nothing";
    whole->mapCover(Rectangle(20, 5, 1, 1));
    EXPECT_EQ(whole->coverOf(Rectangle(0, 0, 16, 20)), Kind::OPAQUE);
    EXPECT_EQ(whole->coverOf(Rectangle(16, 0, 16, 16)), Kind::MIXED);

    const ScratchFolder folder;
    Picture(WIDTH, HEIGHT, pixelsOf(WIDTH, HEIGHT, banded)).savePng(folder.path / "banded.png");
    const Ref<Texture> read = Texture::fromPngFile(folder.path / "banded.png");
    EXPECT_EQ(read->get_buffer()->coverOf(Rectangle(0, 0, 64, HEIGHT)), Kind::CLEAR);
    EXPECT_EQ(read->get_buffer()->coverOf(Rectangle(128, 0, 128, HEIGHT)), Kind::OPAQUE);
}

/// The same lists painted with the buffers' maps and without them, once whole and once where a small quad moved over
/// them, give the same pixels.
TEST(TileCover, PaintingOverWhatItKnowsGivesThePixelsOfPaintingEverything) {
    struct Case {
        const char* what;
        void (*add)(DrawList& list, Pictures& pictures);
        bool hidesTarget;
    };
    const std::vector<Case> cases = {
        {"an opaque picture over all",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {0, 0, WIDTH, HEIGHT});
         },
         true},
        {"an opaque picture over part",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.small, {16, 16, 160, 128});
         },
         false},
        {"clear tiles",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.bands, {0, 0, WIDTH, HEIGHT});
         },
         false},
        {"scaled up",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.small, {0, 0, WIDTH, HEIGHT});
         },
         true},
        {"at half pixels",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {0.5, 0.5, WIDTH, HEIGHT});
         },
         false},
        {"tinted",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {0, 0, WIDTH, HEIGHT}, {}, Rectangle(0, 0, 1, 1), 0x80C0FF);
         },
         true},
        {"added",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {0, 0, WIDTH, HEIGHT}, {Matrix(), 1, true});
         },
         false},
        {"seen through",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {0, 0, WIDTH, HEIGHT}, {Matrix(), 0.9});
         },
         false},
        {"masked",
         [](DrawList& list, Pictures& p) {
             list.mark(DrawList::Action::BEGIN_MASK);
             list.addRectangle(Rectangle(0, 0, 200, HEIGHT), 0xFFFFFF, {});
             list.mark(DrawList::Action::BEGIN_MASKED);
             addPicture(list, *p.full, {0, 0, WIDTH, HEIGHT});
             list.mark(DrawList::Action::END_MASKED);
         },
         false},
        {"filtered next to a tile seen through",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.edge, {0, 0, WIDTH, HEIGHT}, {}, Rectangle(16.0 / 48, 0, 32.0 / 48, 1));
         },
         false},
        {"turned",
         [](DrawList& list, Pictures& p) {
             addPicture(list, *p.full, {-40, -40, WIDTH + 80, HEIGHT + 80},
                        {Matrix::rotation(0.1).then(Matrix::translation(10, -20))});
         },
         false},
    };
    // The moving quad's damage lies within every picture but the turned one.
    const auto paint = [](const Case& tried, Pictures& pictures) {
        Painter painter;
        std::vector<Picture> painted;
        bool hid = false;
        for (const double x : {70.0, 100.0}) {
            DrawList list;
            list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
            list.addRectangle(Rectangle(0, 0, WIDTH, HEIGHT), 0x204080, {});
            list.addRectangle(Rectangle(20, 20, 100, 100), 0xFFFF00, {Matrix(), 0.5});
            tried.add(list, pictures);
            // Whether the picture hid the two plain rectangles under it.
            hid = list.get_isOpaque() && list.get_steps().front().buffer != nullptr;
            list.addRectangle(Rectangle(x, 40, 12, 12), 0xFF00FF, {Matrix(), 0.7});
            painter.paint(list, WIDTH, HEIGHT);
            painted.push_back(painter.read());
        }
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
        EXPECT_FALSE(unknownHid) << tried.what;
        for (size_t frame = 0; frame < known.size(); ++frame) {
            EXPECT_TRUE(known[frame] == unknown[frame]) << tried.what << ", frame " << frame;
        }
    }
}

} // namespace
} // namespace platform
