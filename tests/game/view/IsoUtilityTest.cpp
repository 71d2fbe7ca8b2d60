/*
 * Checks the conversion between screen pixels and cells in both directions, and where the rounding
 * of a single cell and of a rectangle differ.
 */
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/view/fieldMap/FieldStatics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class IsoUtilityTest : public testing::Test {
protected:
    IsoUtilityTest() { initializeFieldStatics(); }
    ~IsoUtilityTest() override {
        resetFieldStatics();
        Object::collect();
    }
};

TEST_F(IsoUtilityTest, PixelsFallInTheCellBelowThemAndCellsComeBackWhole) {
    struct Case {
        Point pixel;
        Point cell;
    };
    for (const auto& [pixel, cell] : std::vector<Case>{
             {{0, 0}, {0, 0}}, {{-1, 0}, {-1, 0}}, {{44, 22}, {1, 0}}, {{-44, 22}, {0, 1}}, {{0, 44}, {1, 1}}}) {
        // Cell x is (x / 2 + y) / 44 and cell y is (y - x / 2) / 44, both floored. Pixel -1, 0
        // gives x = -0.5 / 44, which lies in cell -1 and not 0.
        EXPECT_EQ(IsoUtility::screenToIsoGrid(pixel), cell) << pixel.x << ", " << pixel.y;
    }
    EXPECT_EQ(IsoUtility::isoGridToScreen({3, 1}), Point(88, 88));
    EXPECT_EQ(IsoUtility::isoGridToScreen({0, 5}), Point(-220, 110));
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            const Point cell(x, y);
            // Flooring turns a result just below a whole number into the cell before, so the way
            // back has to be exact.
            EXPECT_EQ(IsoUtility::screenToIsoGrid(IsoUtility::isoGridToScreen(cell)), cell) << x << ", " << y;
        }
    }
}

TEST_F(IsoUtilityTest, ARectangleOfCellsCutsTowardZeroWhereACellFloors) {
    // Iso x of the corner is (-20 / 2 + 0) / 44 = -10 / 44.
    const Point corner(-20, 0);
    EXPECT_EQ(IsoUtility::screenToIsoGrid(corner).x, -1);
    // The same -10 / 44 becomes 0 here, so the two functions cannot stand in for each other.
    EXPECT_EQ(IsoUtility::screenRectToIsoRect(Rectangle(corner.x, corner.y, 88, 44)).x, 0);
}

} // namespace
} // namespace game
