/*
 * Checks which page a scroll position belongs to when plates stand 356 apart: 178 is halfway and
 * stays on 0, 179 goes to 1, and -178 goes to -1.
 */
#include "game/view/ui/ship/MapSelecter.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MapSelecterTest, APositionBelongsToThePlateNearestTheMiddleAndAHalfwayOneToTheLeft) {
    struct Case {
        double position;
        int page;
    };
    for (const auto& [position, page] : std::vector<Case>{
             {0, 0}, {178, 0}, {179, 1}, {356, 1}, {534, 1}, {535, 2}, {-177, 0}, {-178, -1}, {1424, 4}, {1603, 5}}) {
        EXPECT_EQ(MapSelecter::pageAt(position), page) << position;
    }
}

} // namespace
} // namespace game
