/*
 * Builds small scenes, paints them and checks the pixels that come back, along with how much was
 * painted and what stays in memory. The tests on the stage fixture place display objects under the
 * root and read a picture through the host's screenshot, while the test of the kept canvas feeds
 * draw lists straight to a painter. Colours are compared either with a written value, within a
 * small tolerance, or with a second painting of the same scene, where both must match exactly. In
 * the tests of lost contexts and partial painting the order of steps matters, because each
 * screenshot leaves the state from which the next one starts.
 */
#include "platform/Fixtures.h"
#include "platform/StageFixture.h"
#include "platform/controls/SlicedImage.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {

// Compares red, green and blue one by one and lets each differ by up to 3, so that rounding in
// blending does not fail a test: 0x7F matches 0x7E, 0x82 does not. Whatever lies above the lowest
// 24 bits is ignored.
MATCHER_P(IsColor, wanted, "") {
    *result_listener << "which is 0x" << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - (wanted >> shift & 0xFF)) <= 3;
    });
}

/// 6 x 6: red on the two outer rings, blue in the middle.
Ref<Texture> framedTexture() {
    const auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = 6;
    for (int i = 0; i < 36; ++i) {
        // Columns 2 and 3 give i % 6 / 2 == 1, and rows 2 and 3 give i / 12 == 1, so the blue part
        // is 2 x 2. Index 14 is column 2 of row 2 and blue; index 13 is column 1 and red.
        const bool middle = i % 6 / 2 == 1 && i / 12 == 1;
        buffer->data.insert(buffer->data.end(),
                            {std::uint8_t(middle ? 0 : 255), 0, std::uint8_t(middle ? 255 : 0), 255});
    }
    return make<Texture>(buffer, Rectangle(0, 0, 6, 6), 1);
}

/// An .astc file of one 4 x 4 block that is green throughout.
Bytes greenAstc() {
    return {0x13, 0xAB, 0xA1, 0x5C, 4,    4,    1,    4,    0, 0, 4,    0,    0, 1, 0,    0,
            0xFC, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF};
}

using Pixels = StageFixture;

TEST_F(Pixels, AlphaBlendingClipsAndMasks) {
    renderer->get_stage()->set_color(0x004000);
    // Half of red over the ground 0x004000 gives 0x80 red and leaves half of 0x40, which is 0x20,
    // as green: the 0x802000 expected below.
    place(root, make<Quad>(50, 50, 0xFF0000))->set_alpha(0.5);
    const auto glow = place(root, make<Sprite>(), 50, 0);
    glow->set_blendMode(BlendMode::ADD);
    // Adding keeps the ground: 0x40 + 0x40 makes 0x80 of green, and the blue comes through whole.
    // Ordinary blending would show 0x0040FF instead.
    place(glow, make<Quad>(50, 50, 0x0040FF));
    const auto clipped = place(root, make<Sprite>(), 100, 0);
    clipped->set_clipRect(Rectangle(0, 0, 20, 20));
    place(clipped, make<Quad>(50, 50));

    // Two masks are nested here, and their effects must multiply: the outer one fades downwards,
    // the inner one ends at x = 50.
    const auto masked = place(root, make<Sprite>(), 0, 100);
    const auto fade = make<Quad>(100, 100);
    fade->setVerticalFade(1, 0);
    masked->set_mask(fade);
    const auto inner = place(masked, make<Sprite>());
    inner->set_mask(make<Quad>(50, 100));
    place(inner, make<Quad>(200, 100, 0xFF40FF));

    const Picture picture = host.screenshot();
    EXPECT_THAT(picture.at(25, 25), IsColor(0x802000));
    EXPECT_THAT(picture.at(75, 25), IsColor(0x0080FF));
    EXPECT_THAT(picture.at(119, 19), IsColor(0xFFFFFF));
    // The clip starts at x = 100 and is 20 wide, so column 119 is the last inside it and column
    // 120 already shows the ground.
    EXPECT_THAT(picture.at(120, 19), IsColor(0x004000));
    // The pixel's centre lies 50.5 down a fade of 100, so 0.495 of the quad is left, and 0.495 *
    // 255 is about 0x7E. Green stays 0x40, as the quad and the ground have the same amount of it.
    EXPECT_THAT(picture.at(25, 150), IsColor(0x7E407E));
    // Still inside the outer mask and the quad, but beyond the inner mask, so nothing may be drawn
    // here.
    EXPECT_THAT(picture.at(75, 150), IsColor(0x004000));
}

TEST_F(Pixels, SlicesKeepTheirBordersAndAFanMayBeConcave) {
    // The inner rectangle leaves a border of 2 texels on each side. Stretched to 100 x 60, the
    // border has to stay 2 pixels wide: columns 0, 1, 98 and 99 and rows 0, 1, 58 and 59 are red.
    const auto frame = place(root, make<SlicedImage>(framedTexture(), Rectangle(2, 2, 2, 2)));
    frame->set_width(100);
    frame->set_height(60);
    const auto fan = place(root, make<Shape>(), 100, 150);
    // The first point is the hub, and each neighbouring pair of the other four makes a triangle
    // with it. That gives three triangles and leaves the upper left quarter open, which the
    // outline's convex hull would have filled.
    const std::array<Point, 5> threeQuarters = {{{0, 0}, {0, -40}, {40, 0}, {0, 40}, {-40, 0}}};
    fan->fillFan(threeQuarters, *Texture::fromCompressed(greenAstc()), {});

    const Picture picture = host.screenshot();
    EXPECT_THAT(picture.at(1, 30), IsColor(0xFF0000));
    EXPECT_THAT(picture.at(2, 30), IsColor(0x0000FF));
    EXPECT_THAT(picture.at(98, 58), IsColor(0xFF0000));
    // Relative to the hub at (100, 150) this is (-10, 10), in the lower left triangle. The next
    // check, at (-10, -10), falls into the open quarter.
    EXPECT_THAT(picture.at(90, 160), IsColor(0x00FF00));
    EXPECT_THAT(picture.at(90, 140), IsColor(0x000000));
}

TEST_F(Pixels, BatchingJoinsDrawsButNeverChangesWhatIsOnTop) {
    const auto texture = framedTexture();
    for (int row = 0; row < 10; ++row) {
        // The images are 6 high and 20 apart, so no row touches another. Images may therefore be
        // joined across the quads between them without changing the picture, as long as each green
        // quad stays above the image of its own row.
        place(root, make<Image>(texture), 0, row * 20);
        place(root, make<Quad>(2, 2, 0x00FF00), 0, row * 20);
    }
    // Twenty objects that alternate between two kinds would need far more calls if only direct
    // neighbours were joined.
    EXPECT_EQ(host.drawList().countDrawCalls(), 3);
    // This image covers the green quad of row 0, so it may not join the images drawn beneath that
    // quad. Red at (0, 0) shows that it came last, and green at (0, 20) that the other rows were
    // left as they were.
    place(root, make<Image>(texture));
    const Picture picture = host.screenshot();
    EXPECT_THAT(picture.at(0, 0), IsColor(0xFF0000));
    EXPECT_THAT(picture.at(0, 20), IsColor(0x00FF00));
}

TEST_F(Pixels, ACompressedTextureUploadsLaterAndSurvivesALostContext) {
    const auto texture = Texture::fromCompressed(greenAstc(), 0.5, unowned([&] { log.emplace_back("uploaded"); }));
    // Creating the texture must not run the callback; the upload comes with a later step.
    EXPECT_TRUE(log.empty());
    // Four texels at a scale of 0.5 are 8 units wide, which is why (6, 6) lies within the image
    // below.
    EXPECT_EQ(place(root, make<Image>(texture))->get_width(), 8);
    EXPECT_EQ(decodeAstc(*texture->get_buffer())[1], 255);
    host.step();
    host.screenshot();
    note(renderer, Renderer::CONTEXT_CREATED, "restored");
    host.loseContext();
    EXPECT_THAT(host.screenshot().at(6, 6), IsColor(0x00FF00));
    // The callback has run once only: the upload that follows a restored context does not report
    // again.
    EXPECT_THAT(log, testing::ElementsAre("uploaded", "restored"));

    texture->dispose();
    EXPECT_THAT(host.screenshot().at(6, 6), IsColor(0x000000));
    // A file one byte short of its block must be refused when the texture is made, not at the
    // later upload.
    Bytes cutOff = greenAstc();
    cutOff.pop_back();
    EXPECT_THROW(Texture::fromCompressed(cutOff), std::runtime_error);
}

// Here the texture gets a function that reads the file again, in place of keeping its bytes. The
// counter shows when that function is called: not for the first upload, which uses the bytes
// passed in, and once after the context is lost.
TEST_F(Pixels, ACompressedTextureFromAFileUploadsLaterKeepsNoCopyAndIsReadAgainForALostContext) {
    int reads = 0;
    const auto texture = Texture::fromCompressedFile(
        greenAstc(),
        [&] {
            ++reads;
            return greenAstc();
        },
        0.5, unowned([&] { log.emplace_back("uploaded"); }));
    EXPECT_EQ(place(root, make<Image>(texture))->get_width(), 8);
    host.step();
    EXPECT_THAT(log, testing::ElementsAre("uploaded"));
    EXPECT_THAT(host.screenshot().at(6, 6), IsColor(0x00FF00));
    const PixelBuffer& buffer = *texture->get_buffer();
    EXPECT_TRUE(buffer.data.empty()) << "let go once the graphics processor has it";
    EXPECT_EQ(reads, 0);

    host.loseContext();
    EXPECT_THAT(host.screenshot().at(6, 6), IsColor(0x00FF00));
    EXPECT_EQ(reads, 1);
    // The bytes read again are let go after the second upload too, so a lost context does not
    // bring back a lasting copy.
    EXPECT_TRUE(buffer.data.empty());
}

TEST_F(Pixels, APictureFromAFileIsReadAgainForALostContextRatherThanKept) {
    const ScratchFolder folder;
    const auto path = folder.path / "red.png";
    // Makes an opaque square of one shade of red. The shade tells which state of the file was
    // read, and the side tells whether the file still fits the texture.
    const auto picture = [](int side, std::uint8_t red) {
        Bytes pixels;
        for (int i = 0; i < side * side; ++i) {
            pixels.insert(pixels.end(), {red, 0, 0, 255});
        }
        return Picture(side, side, pixels);
    };
    picture(4, 255).savePng(path);
    const auto texture = Texture::fromPngFile(path, "red");
    place(root, make<Image>(texture))->set_scale(10);
    const PixelBuffer& buffer = *texture->get_buffer();
    // 4 x 4 pixels of 4 bytes each.
    EXPECT_EQ(buffer.data.size(), 64U) << "kept until the graphics processor has it";
    EXPECT_THAT(host.screenshot().at(20, 20), IsColor(0xFF0000));
    EXPECT_TRUE(buffer.data.empty());

    // The file changes before the context is lost, so the picture that comes back tells a fresh
    // reading (0x80) from a copy kept in memory (0xFF).
    picture(4, 128).savePng(path);
    host.loseContext();
    EXPECT_THAT(host.screenshot().at(20, 20), IsColor(0x800000)) << "read from the file as it is now";
    EXPECT_TRUE(buffer.data.empty());

    // A file that no longer fits leaves nothing to draw, and says why.
    const CapturedLog captured;
    // The texture was made for 4 x 4 pixels and the file now has 2 x 2. The buffer is then
    // disposed and one entry logged, where stretching the new pixels or throwing from the
    // screenshot would be other ways out.
    picture(2, 255).savePng(path);
    host.loseContext();
    EXPECT_THAT(host.screenshot().at(20, 20), IsColor(0x000000));
    EXPECT_TRUE(buffer.get_isDisposed());
    EXPECT_THAT(captured.entries, testing::ElementsAre(testing::HasSubstr("has changed")));
}

TEST_F(Pixels, AnOpaqueRectangleOverTheWholeScreenHidesWhatCameBefore) {
    // Counts the quads over all steps of the draw list, since joined draws share a step and the
    // number of steps would not tell whether the red quad was dropped.
    const auto quadsDrawn = [&] {
        size_t quads = 0;
        for (const DrawList::Step& step : host.drawList().get_steps()) {
            quads += step.quads.size();
        }
        return quads;
    };
    struct Case {
        const char* what;
        void (*change)(Sprite& holder, Quad& cover);
    };
    // Only the first entry lets the cover hide the red quad; each of the others takes away one
    // condition for that. The mask is as large as the cover and still counts, because a masked
    // quad is not taken as opaque.
    const std::vector<Case> cases = {
        {"whole", [](Sprite&, Quad&) {}},
        {"half seen through", [](Sprite&, Quad& cover) { cover.set_alpha(0.5); }},
        {"added", [](Sprite&, Quad& cover) { cover.set_blendMode(BlendMode::ADD); }},
        {"a pixel short", [](Sprite&, Quad& cover) { cover.moveTo(0, 1); }},
        {"turned", [](Sprite&, Quad& cover) { cover.set_rotation(0.01); }},
        {"clipped", [](Sprite& holder, Quad&) { holder.set_clipRect(Rectangle(0, 0, 200, 199)); }},
        {"masked", [](Sprite& holder, Quad&) { holder.set_mask(make<Quad>(200, 200)); }},
    };
    for (const Case& tried : cases) {
        root->removeChildren();
        place(root, make<Quad>(50, 50, 0xFF0000));
        const auto holder = place(root, make<Sprite>());
        const auto cover = place(holder, make<Quad>(200, 200, 0x0000FF));
        tried.change(*holder, *cover);
        // The expected result hangs on the position in the list, so the plain case has to stay
        // first, and the loop has to go by reference for the addresses to compare.
        const bool hides = &tried == cases.data();
        // Hiding means both that the list is opaque and that one quad is left of two. A case that
        // must not hide passes when either is untrue.
        EXPECT_EQ(host.drawList().get_isOpaque() && quadsDrawn() == 1, hides) << tried.what;
    }
    root->removeChildren();
    place(root, make<Quad>(50, 50, 0xFF0000));
    place(root, make<Quad>(200, 200, 0x0000FF));
    EXPECT_THAT(host.screenshot().at(25, 25), IsColor(0x0000FF));
}

// Paints a row of changes in part and compares each with a whole painting of the same scene. The
// changes add up: each starts from what the ones before it left, so moving an entry also changes
// what the later ones cover.
TEST_F(Pixels, PaintingOnlyWhatChangedGivesWhatPaintingWholeGives) {
    renderer->get_stage()->set_color(0x102040);
    const auto texture = framedTexture();
    const auto walker = place(root, make<Image>(texture), 10, 10);
    // 6 texels at 3.3 make 19.8 pixels, so the edges fall within pixels and the damaged area has
    // to be rounded outwards to take in the partly covered ones.
    walker->set_scale(3.3);
    const auto still = place(root, make<Quad>(40, 40, 0xFFFF00), 150, 150);
    const auto clipped = place(root, make<Sprite>(), 100, 0);
    clipped->set_clipRect(Rectangle(0, 0, 30, 30));
    const auto inClip = place(clipped, make<Quad>(20, 20, 0x00FF00));
    const auto masked = place(root, make<Sprite>(), 0, 120);
    const auto fade = make<Quad>(100, 60);
    fade->setVerticalFade(1, 0);
    masked->set_mask(fade);
    const auto inMask = place(masked, make<Quad>(40, 60, 0xFF40FF));
    const auto glow = place(root, make<Quad>(30, 30, 0x4040FF), 60, 60);
    glow->set_blendMode(BlendMode::ADD);

    struct Change {
        const char* what;
        std::function<void()> make;
        // Whether painting just the changed part is expected. It is false for the first paint,
        // which has nothing to build on, and for the stage's colour, which reaches every pixel.
        bool inPart;
    };
    // The clip entries work at its edge: the quad moved to x = 15 would reach 35 and is cut at 30,
    // and the narrower clip then leaves 3 columns of it. The glow ends up across the masked quad,
    // so the repainted part has to include what lies under it for the sum to come out right.
    const std::vector<Change> changes = {
        {"a first paint", [] {}, false},
        {"nothing", [] {}, true},
        {"a picture moved by a fraction", [&] { walker->moveTo(14.4, 11.7); }, true},
        {"a picture turned", [&] { walker->set_rotation(0.3); }, true},
        {"a quad faded", [&] { still->set_alpha(0.4); }, true},
        {"a quad gone", [&] { still->set_visible(false); }, true},
        {"within a clip", [&] { inClip->moveTo(15, 12); }, true},
        {"a clip narrowed", [&] { clipped->set_clipRect(Rectangle(0, 0, 18, 30)); }, true},
        {"within a mask", [&] { inMask->moveTo(30, 0); }, true},
        {"a glow over the rest", [&] { glow->moveTo(20, 100); }, true},
        {"the whole stage's colour", [&] { renderer->get_stage()->set_color(0x400000); }, false},
    };
    for (const Change& change : changes) {
        change.make();
        const Picture inPart = host.screenshot();
        // Asked straight after the screenshot it speaks of, before the reference is painted whole.
        EXPECT_EQ(host.get_paintedWhole(), !change.inPart) << change.what;
        EXPECT_TRUE(inPart == host.paintWhole()) << change.what;
    }
}

TEST_F(Pixels, DamageBesideAFilteredPictureIsPaintedAsWholeWouldPaintIt) {
    // Colours that change from each texel to the next, filtered between them by a scaling that is not whole.
    const auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = 64;
    for (int i = 0; i < 64 * 64; ++i) {
        const int x = i % 64;
        const int y = i / 64;
        // The casts wrap around at 256, which makes hard steps between neighbours: in row 0, red
        // is 212 at x = 4 and 265 - 256 = 9 at x = 5. A slight shift in filtering at the edge of
        // the repainted part would therefore show.
        buffer->data.insert(buffer->data.end(),
                            {std::uint8_t(x * 53 + y), std::uint8_t(y * 29), std::uint8_t(x * y), 255});
    }
    const auto speckled = place(root, make<Image>(make<Texture>(buffer, Rectangle(0, 0, 64, 64), 1)), 0.3, 0.6);
    speckled->set_scale(3.07);
    const auto mover = place(root, make<Quad>(6, 6, 0xFFFFFF), 17, 30);
    // Gives the later screenshots something to build on; without it the first of them would paint
    // whole and fail the check in the loop.
    host.screenshot();
    for (const double x : {17.0, 33.0, 49.0, 81.0, 97.0, 113.0, 150.0, 161.0}) {
        // The picture reaches to about x = 196.8, so the quad stays above it throughout. Each move
        // damages two places, the one left and the one entered, and y gets a fraction: 34.25 for x
        // = 17.
        mover->moveTo(x, 30 + x / 4);
        const Picture inPart = host.screenshot();
        EXPECT_FALSE(host.get_paintedWhole());
        EXPECT_TRUE(inPart == host.paintWhole()) << "the quad at " << x;
    }
}

// Paints a ground, keeps it, and then paints two different tops over the kept ground, each time
// against a reference painted from nothing. The tops are half transparent, so a rest of the first
// colour under the second would show up as a difference.
TEST(KeptCanvas, PaintingOverItGivesWhatPaintingEverythingGives) {
    constexpr int SIDE = 40;
    const auto paintUnder = [](DrawList& list) {
        list.addRectangle(Rectangle(0, 0, SIDE, SIDE), 0x004000, {});
        list.addRectangle(Rectangle(0, 0, 20, SIDE), 0xFF0000, {Matrix(), 0.5});
    };
    const auto paintOver = [](DrawList& list, Color color) {
        // Small and high up, so that only its part is painted again, and rows turned over would be other rows.
        list.addRectangle(Rectangle(10, 0, 8, 6), color, {Matrix(), 0.5});
        list.addRectangle(Rectangle(0, 10, SIDE, 10), 0x2020FF, {Matrix(), 1, true});
    };
    // Counts pixels that are not exactly equal, without the tolerance of IsColor.
    const auto differences = [](const Picture& one, const Picture& other) {
        int count = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                count += one.at(x, y) != other.at(x, y) ? 1 : 0;
            }
        }
        return count;
    };
    // Declared before the painters so that it outlives them, since locals are destroyed in reverse
    // order.
    OffscreenContext context;
    Painter painter;
    // Another painter paints the reference, so that the first paints only what changes from one colour to the next.
    Painter whole;
    DrawList under;
    under.reset(Rectangle(0, 0, SIDE, SIDE));
    paintUnder(under);
    // On a surface as on a window, whose rows come bottom first, and on a canvas of its own.
    ASSERT_TRUE(painter.get_canPaintOnWindow() && context.drawOn(SIDE, SIDE));
    for (const bool onWindow : {true, false}) {
        painter.paintOnWindow(onWindow);
        // Nothing is kept yet. In the second round this also shows that what was kept on the
        // window does not carry over to the painter's own canvas.
        EXPECT_THROW(painter.paintOverKept(under, SIDE, SIDE), std::logic_error);
        painter.paint(under, SIDE, SIDE);
        painter.keepCanvas();
        EXPECT_TRUE(painter.hasKept(SIDE, SIDE));

        for (const Color color : {0x0000FF, 0xFFFF00}) {
            DrawList over;
            over.reset(Rectangle(0, 0, SIDE, SIDE));
            paintOver(over, color);
            painter.paintOverKept(over, SIDE, SIDE);
            const Picture kept = painter.read();
            DrawList both;
            both.reset(Rectangle(0, 0, SIDE, SIDE));
            paintUnder(both);
            paintOver(both, color);
            whole.paint(both, SIDE, SIDE);
            EXPECT_EQ(differences(kept, whole.read()), 0)
                << "over 0x" << std::hex << color << " on the window " << onWindow;
            // Neither rectangle of the top reaches (5, 30), so this is the kept ground itself:
            // half red over 0x004000.
            EXPECT_THAT(kept.at(5, 30), IsColor(0x802000));
        }
    }

    // Painting at another size drops the kept canvas, and the new size has none until it is kept
    // in its turn.
    painter.paint(under, SIDE / 2, SIDE / 2);
    EXPECT_FALSE(painter.hasKept(SIDE, SIDE));
    EXPECT_FALSE(painter.hasKept(SIDE / 2, SIDE / 2)) << "a kept canvas goes with its size";
}

} // namespace
} // namespace platform
