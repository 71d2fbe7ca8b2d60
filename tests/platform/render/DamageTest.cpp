/*
 * These tests compare successive draw lists and check which parts of the target have to be painted
 * again. A test fills one DrawList, passes it to Damage::compare, then resets and refills it for
 * the next turn. Damage carries the earlier frame from one compare to the next, so the order of
 * the calls decides what is measured. The results are probed at single points, which leaves the
 * exact shape of the damaged rectangles free.
 */
#include "platform/render/Damage.h"
#include "platform/Fixtures.h"
#include "platform/display/Texture.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Rectangle TARGET(0, 0, 400, 400);

// An empty list covers no point, so a negative check also holds when nothing was damaged. Positive
// checks are what prove that damage was found.
bool covers(std::span<const Rectangle> areas, Point point) {
    return std::ranges::any_of(areas, [&](const Rectangle& area) { return area.contains(point); });
}

/// A frame of an animation on a 256 x 256 canvas, cut down to 128 x 128 at (64, 64), with a print for each of its
/// four tiles of 64.
Ref<PixelBuffer> frame(std::array<std::uint64_t, 4> prints) {
    auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = 128;
    // The pixels are the same white in whatever frame is made here, so two frames can differ only
    // in their prints.
    buffer->data.assign(128 * 128 * 4, 255);
    auto tiles = std::make_shared<TilePrints>();
    tiles->size = 64;
    tiles->left = tiles->top = 64;
    // Counted in tiles of the full canvas: 64 / 64 = 1, and the 128 pixels of the cut make two
    // columns and two rows.
    tiles->firstColumn = tiles->firstRow = 1;
    tiles->columns = tiles->rows = 2;
    tiles->prints.assign(prints.begin(), prints.end());
    buffer->tiles = tiles;
    return buffer;
}

/// Lets go of the frames' buffers between turns of the loop.
using Damages = OnLoop;

void drawFrame(DrawList& list, PixelBuffer& buffer, double scale) {
    const QuadCorners quad = makeQuad(Rectangle(128, 128, 128 * scale, 128 * scale), Rectangle(0, 0, 1, 1));
    list.add(&buffer, {&quad, 1}, {});
}

TEST_F(Damages, OnlyWhatChangedIsPaintedAgainUnlessThereIsNoEarlierFrameOrTooMuchChanged) {
    Damage damage;
    DrawList list;
    const auto build = [&](Rectangle target, Point walker, Color ground) {
        list.reset(target);
        list.addRectangle(target, ground, {});
        list.addRectangle(Rectangle(walker.x, walker.y, 8, 8), 0xFF0000, {});
        list.addRectangle(Rectangle(300, 300, 10, 10), 0x00FF00, {});
        damage.compare(list);
    };
    build(TARGET, {10, 10}, 0);
    EXPECT_TRUE(damage.get_isWhole()) << "nothing was painted before";
    build(TARGET, {10, 10}, 0);
    EXPECT_FALSE(damage.get_isWhole());
    EXPECT_TRUE(damage.get_rectangles().empty()) << "nothing changed";

    // The walker goes from x 10 to 18 over to x 30.5 to 38.5. Both the place it left and the place
    // it reached must be painted, while the square at (300, 300) stays as it was.
    build(TARGET, {30.5, 10}, 0);
    ASSERT_FALSE(damage.get_isWhole());
    for (const Point point : {Point(10, 10), Point(17.5, 17.5), Point(30.5, 10), Point(38, 17)}) {
        EXPECT_TRUE(covers(damage.get_rectangles(), point)) << point.x << ", " << point.y;
    }
    for (const Point point : {Point(10, 70), Point(300, 300), Point(100, 100)}) {
        EXPECT_FALSE(covers(damage.get_rectangles(), point)) << point.x << ", " << point.y;
    }

    build(TARGET, {30.5, 10}, 0x000020);
    EXPECT_TRUE(damage.get_isWhole()) << "the ground changed";
    build(Rectangle(0, 0, 500, 400), {30.5, 10}, 0x000020);
    EXPECT_TRUE(damage.get_isWhole()) << "the target grew";
    damage.forget();
    // This list equals the one before, so without forget() nothing would count as changed.
    build(Rectangle(0, 0, 500, 400), {30.5, 10}, 0x000020);
    EXPECT_TRUE(damage.get_isWhole()) << "forgotten";
}

TEST_F(Damages, TwoFramesOfAnAnimationInOnePlaceDifferOnlyInTheTilesThatChanged) {
    Damage damage;
    DrawList list;
    const auto show = [&](PixelBuffer& buffer, double scale) {
        list.reset(TARGET);
        drawFrame(list, buffer, scale);
        damage.compare(list);
    };
    const auto first = frame({1, 2, 3, 4});
    const auto second = frame({1, 2, 3, 5});
    show(*first, 1);
    show(*second, 1);
    ASSERT_FALSE(damage.get_isWhole());
    // The canvas's first pixel lies at (64, 64), so the changed tile, the last, covers (192, 192) to (256, 256).
    EXPECT_TRUE(covers(damage.get_rectangles(), {192, 192}));
    EXPECT_TRUE(covers(damage.get_rectangles(), {255, 255}));
    EXPECT_FALSE(covers(damage.get_rectangles(), {130, 130}));
    EXPECT_FALSE(covers(damage.get_rectangles(), {130, 200}));

    // Scaled, a texel reaches its neighbours, and the whole quad is painted again.
    show(*first, 2);
    // The show before this one only sets the earlier frame at the new scale. Here again just the
    // last print differs, yet (130, 130) in the first tile is now damaged.
    show(*second, 2);
    ASSERT_FALSE(damage.get_isWhole());
    EXPECT_TRUE(covers(damage.get_rectangles(), {130, 130}));
}

TEST_F(Damages, WhatALaterOpaqueQuadHidesDoesNotChange) {
    // Opaque but in its first and last columns of tiles.
    const auto picture = make<PixelBuffer>();
    picture->width = 128;
    picture->height = 32;
    for (int i = 0; i < 128 * 32; ++i) {
        const bool edge = i % 128 < 16 || i % 128 >= 112;
        picture->data.insert(picture->data.end(), {40, 80, 120, std::uint8_t(edge ? 128 : 255)});
    }
    picture->mapCover();
    Damage damage;
    DrawList list;
    // A new glow changes both yellow strips. The blue rectangle hides x from over to over + 192
    // and y 8 to 56 of the upper one. The picture, drawn at twice its size, hides about x 32 to
    // 224 of the lower one, as its outer 16 texels on either side let the strip show through.
    const auto show = [&](double glow, double over) {
        list.reset(TARGET);
        list.addRectangle(Rectangle(0, 0, 320, 64), 0xFFFF00, {Matrix(), glow});
        list.addRectangle(Rectangle(over, 8, 192, 48), 0x0000FF, {});
        const QuadCorners quad = makeQuad(Rectangle(0, 128, 256, 64), Rectangle(0, 0, 1, 1));
        list.addRectangle(Rectangle(0, 128, 320, 64), 0xFFFF00, {Matrix(), glow});
        list.add(picture.get(), {&quad, 1}, {});
        damage.compare(list);
    };
    show(0.5, 64);
    show(0.6, 64);
    ASSERT_FALSE(damage.get_isWhole());
    for (const Point point : {Point(10, 30), Point(300, 30), Point(100, 4), Point(10, 150), Point(300, 150)}) {
        EXPECT_TRUE(covers(damage.get_rectangles(), point)) << point.x << ", " << point.y;
    }
    // The picture's tiles are twice as wide as it is drawn, and its edge is a texel wider for the filter.
    for (const Point point : {Point(100, 30), Point(150, 150)}) {
        EXPECT_FALSE(covers(damage.get_rectangles(), point)) << point.x << ", " << point.y;
    }
    // The blue now spans x 128 to 320 instead of 64 to 256, so (100, 30) is uncovered.
    show(0.7, 128);
    ASSERT_FALSE(damage.get_isWhole());
    EXPECT_TRUE(covers(damage.get_rectangles(), {100, 30})) << "what it hid shows now";
}

} // namespace
} // namespace platform
