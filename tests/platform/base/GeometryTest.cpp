#include "platform/base/Geometry.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <random>

namespace platform {
namespace {

/// Joins as the joiner must: each time it scans every pair in order for the least growth.
void joinByScanning(std::vector<Rectangle>& rectangles, size_t most, double cheap) {
    const auto areaOf = [](const Rectangle& area) { return area.width * area.height; };
    while (rectangles.size() > 1) {
        size_t first = 0;
        size_t second = 1;
        double least = std::numeric_limits<double>::max();
        for (size_t a = 0; a < rectangles.size(); ++a) {
            for (size_t b = a + 1; b < rectangles.size(); ++b) {
                const Rectangle& one = rectangles[a];
                const Rectangle& other = rectangles[b];
                const double growth =
                    areaOf(one.united(other)) - areaOf(one) - areaOf(other) + areaOf(one.intersected(other));
                if (growth < least) {
                    least = growth;
                    first = a;
                    second = b;
                }
            }
        }
        if (rectangles.size() <= most && least > cheap) {
            return;
        }
        rectangles[first] = rectangles[first].united(rectangles[second]);
        rectangles[second] = rectangles.back();
        rectangles.pop_back();
    }
}

TEST(RectangleJoiner, JoinsWhatIsCheapAndWhatIsTooMany) {
    RectangleJoiner joiner;
    // Two squares side by side join for free; the one far off would cost more than the limit.
    std::vector<Rectangle> rectangles = {{0, 0, 10, 10}, {500, 500, 10, 10}, {10, 0, 10, 10}};
    joiner.join(rectangles, 3, 100);
    EXPECT_EQ(rectangles, (std::vector<Rectangle>{{0, 0, 20, 10}, {500, 500, 10, 10}}));
    joiner.join(rectangles, 1, 100);
    EXPECT_EQ(rectangles, (std::vector<Rectangle>{{0, 0, 510, 510}}));
    std::vector<Rectangle> none;
    joiner.join(none, 0, 0);
    EXPECT_TRUE(none.empty());
    // A rectangle that nothing joins with a growth to compare is still joined when there are too many.
    std::vector<Rectangle> odd = {{std::nan(""), 0, 1, 1}, {0, 0, 1, 1}, {5, 5, 1, 1}};
    joiner.join(odd, 1, 0);
    EXPECT_EQ(odd.size(), 1U);
}

TEST(RectangleJoiner, JoinsTheSamePairsAsAScanOfAllPairs) {
    // Rectangles on a coarse grid, so that many joins tie, overlap or nest.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, 40);
    std::uniform_int_distribution<int> size(1, 6);
    RectangleJoiner joiner;
    for (int round = 0; round < 300; ++round) {
        std::vector<Rectangle> rectangles(2 + round % 60);
        for (Rectangle& rectangle : rectangles) {
            rectangle = Rectangle(place(random) * 8, place(random) * 8, size(random) * 8, size(random) * 8);
        }
        const size_t most = round % 7 == 0 ? 1 : 24;
        const double cheap = (round % 5) * 256.0;
        std::vector<Rectangle> expected = rectangles;
        joinByScanning(expected, most, cheap);
        joiner.join(rectangles, most, cheap);
        ASSERT_EQ(rectangles, expected) << "round " << round;
    }
}

} // namespace
} // namespace platform
