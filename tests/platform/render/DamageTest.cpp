#include "platform/render/Damage.h"
#include "platform/Fixtures.h"
#include "platform/display/Texture.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Rectangle TARGET(0, 0, 400, 400);

bool covers(std::span<const Rectangle> areas, Point point) {
    return std::ranges::any_of(areas, [&](const Rectangle& area) { return area.contains(point); });
}

/// A frame of an animation on a 256 x 256 canvas, cut down to 128 x 128 at (64, 64), with a print for each of its
/// four tiles of 64.
Ref<PixelBuffer> frame(std::array<std::uint64_t, 4> prints) {
    auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = 128;
    buffer->data.assign(128 * 128 * 4, 255);
    auto tiles = std::make_shared<TilePrints>();
    tiles->size = 64;
    tiles->left = tiles->top = 64;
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
    show(*second, 2);
    ASSERT_FALSE(damage.get_isWhole());
    EXPECT_TRUE(covers(damage.get_rectangles(), {130, 130}));
}

} // namespace
} // namespace platform
