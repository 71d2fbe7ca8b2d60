/*
 * These tests check when a draw step is marked pixelForPixel and that the mark leaves the painted
 * result unchanged. One table of placings serves both: the first test compares the mark with the
 * table's expectation, looking only at draw lists. The second paints the placings that qualify,
 * once in place and once nudged off the pixel grid, and compares the two pictures.
 */
#include "platform/Fixtures.h"
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

namespace platform {
namespace {

constexpr int WIDTH = 200;
constexpr int HEIGHT = 160;
constexpr int SIDE = 64;

/// Colours and alphas that change from each pixel to the next, so that any sampling between texels would show.
Ref<PixelBuffer> speckled() {
    auto buffer = make<PixelBuffer>();
    buffer->width = SIDE;
    buffer->height = SIDE;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const auto alpha = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
            // Colours are multiplied by alpha, which keeps a channel from exceeding it: a value of
            // 300 at alpha 128 gives 44 * 128 / 255 = 22.
            const auto channel = [alpha](int value) { return static_cast<std::uint8_t>(value % 256 * alpha / 255); };
            buffer->data.insert(buffer->data.end(), {channel(x * 53 + y), channel(y * 29), channel(x * y), alpha});
        }
    }
    return buffer;
}

struct Placing {
    const char* what;
    Rectangle place;
    // Fractions of the texture, so 0.25 of the 64 texels is texel 16. A negative extent runs
    // backwards.
    Rectangle coordinates;
    Matrix matrix;
    bool pixelForPixel;
};

// To qualify, a placing needs whole pixels, whole texels and one texel to a pixel, upright. The
// part at {0.25, 0.5, 0.5, 0.25} starts at texel (16, 32) and spans 32 x 16 texels over 32 x 16
// pixels. Most other entries break one of these conditions.
const std::vector<Placing>& placings() {
    static const std::vector<Placing> all = {
        {"whole, on whole pixels", {0, 0, SIDE, SIDE}, {0, 0, 1, 1}, Matrix::translation(10, 20), true},
        {"a part on whole texels", {0, 0, 32, 16}, {0.25, 0.5, 0.5, 0.25}, Matrix::translation(100, 7), true},
        {"moved by half a pixel", {0, 0, SIDE, SIDE}, {0, 0, 1, 1}, Matrix::translation(10.5, 20), false},
        {"a part between texels", {0, 0, 32, 16}, {0.5 / SIDE, 0.5, 0.5, 0.25}, Matrix::translation(100, 7), false},
        {"scaled", {0, 0, SIDE, SIDE}, {0, 0, 1, 1}, Matrix::scaling(1.5, 1.5).then(Matrix::translation(3, 4)), false},
        {"stretched across only", {0, 0, SIDE, SIDE}, {0, 0, 1, 1}, Matrix::scaling(1.5, 1), false},
        {"a part half a texel down",
         {0, 0, 32, 16},
         {0.25, 0.5 + 0.5 / SIDE, 0.5, 0.25},
         Matrix::translation(9, 7),
         false},
        {"a part a texel short", {0, 0, 32, 16}, {0.25, 0.5, 31.0 / SIDE, 0.25}, Matrix::translation(9, 7), false},
        {"turned", {0, 0, SIDE, SIDE}, {0, 0, 1, 1}, Matrix::rotation(0.2).then(Matrix::translation(60, 10)), false},
        {"turned over", {0, 0, SIDE, SIDE}, {0, 1, 1, -1}, Matrix::translation(10, 20), false},
    };
    return all;
}

TEST(PixelForPixel, IsKnownOfStepsWhoseQuadsLayTexelsOnWholePixels) {
    const Ref<PixelBuffer> buffer = speckled();
    for (const Placing& placing : placings()) {
        // A new list for each placing keeps its quad in a step of its own, so the mark read below
        // belongs to that placing alone.
        DrawList list;
        list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
        const QuadCorners quad = makeQuad(placing.place, placing.coordinates);
        list.add(buffer.get(), {&quad, 1}, DrawState{placing.matrix, 0.6});
        ASSERT_EQ(list.get_steps().size(), 1U) << placing.what;
        EXPECT_EQ(list.get_steps().front().pixelForPixel, placing.pixelForPixel) << placing.what;
    }

    // One quad that is not so is enough for its step.
    DrawList list;
    list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
    // Both quads go in through one add and share a step. The first would qualify by itself, but
    // the second starts at x 0.5.
    const std::array quads = {makeQuad({0, 0, SIDE, SIDE}, {0, 0, 1, 1}),
                              makeQuad({0.5, 70, SIDE, SIDE}, {0, 0, 1, 1})};
    list.add(buffer.get(), quads, DrawState{});
    ASSERT_EQ(list.get_steps().size(), 1U);
    EXPECT_FALSE(list.get_steps().front().pixelForPixel);
    list.addRectangle({0, 0, 10, 10}, 0xFF0000, DrawState{});
    EXPECT_FALSE(list.get_steps().back().pixelForPixel) << "a plain rectangle samples nothing";
}

TEST(PixelForPixel, SamplingTheNearestTexelGivesWhatFilteringGives) {
    // The same quads a 4096th of a pixel away are no longer on whole pixels, and so are filtered; the rasteriser
    // places both alike.
    const OffscreenContext context;
    const Ref<PixelBuffer> buffer = speckled();
    const auto paint = [&](double nudge) {
        DrawList list;
        list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
        // The opaque ground gives the partly transparent texels something to blend with, so
        // differences in alpha show in the colours too.
        list.addRectangle({0, 0, WIDTH, HEIGHT}, 0x3060A0, DrawState{});
        for (const Placing& placing : placings()) {
            if (placing.pixelForPixel) {
                const QuadCorners quad = makeQuad(placing.place, placing.coordinates, 0xFFC080);
                list.add(buffer.get(), {&quad, 1}, DrawState{placing.matrix.then(Matrix::translation(nudge, 0)), 0.8});
            }
        }
        // Guards the comparison: if the nudge left the mark set, both pictures would be sampled
        // the same way and their equality would prove nothing.
        EXPECT_EQ(list.get_steps().back().pixelForPixel, nudge == 0);
        Painter painter;
        painter.paint(list, WIDTH, HEIGHT);
        return painter.read();
    };
    // The pictures must be equal outright, with no colour step of tolerance.
    EXPECT_TRUE(paint(0) == paint(1.0 / 4096));
}

} // namespace
} // namespace platform
