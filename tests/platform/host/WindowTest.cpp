#include "platform/host/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

namespace platform {
namespace {

/// Compared as a pair, which a failure prints readably.
std::pair<double, double> sides(Point size) {
    return {size.x, size.y};
}

struct Desktop {
    Point size;
    /// The size the window opens at there.
    Point window;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.size.x << " x " << desktop.size.y;
}

class OpeningSize : public testing::TestWithParam<Desktop> {};

// The picture fills the window only where the window has the screen's shape to the pixel: fitted by its narrower
// side, a window a pixel off leaves a row of bar above and below, or a column beside.
TEST_P(OpeningSize, HasTheScreensShapeToThePixelAndTheMostOfTheDesktopThatFits) {
    const Point screen(720, 1280);
    const Point desktop = GetParam().size;
    const Point window = Window::openingSize(screen, desktop);
    EXPECT_EQ(sides(window), sides(GetParam().window));
    EXPECT_EQ(window.x * screen.y, window.y * screen.x) << "the window is not of the screen's shape";
    EXPECT_EQ(window.x, std::floor(window.x));
    EXPECT_LE(window.x, std::min(desktop.x, screen.x));
    EXPECT_LE(window.y, std::min(desktop.y * 0.92, screen.y));
}

INSTANTIATE_TEST_SUITE_P(Desktops, OpeningSize,
                         testing::Values(Desktop{{1280, 1024}, {522, 928}}, Desktop{{1920, 1080}, {558, 992}},
                                         Desktop{{1366, 768}, {396, 704}}, Desktop{{2560, 1600}, {720, 1280}},
                                         Desktop{{3840, 2160}, {720, 1280}}, Desktop{{400, 1600}, {396, 704}},
                                         Desktop{{1280, 1392}, {720, 1280}}, Desktop{{1280, 1391}, {711, 1264}}));

// A screen of a shape with no smaller whole multiple is scaled as it can be.
TEST(OpeningSize, OfAScreenOfNoSmallerShapeIsTheScreenScaledDown) {
    EXPECT_EQ(sides(Window::openingSize(Point(719, 1280), Point(1280, 1024))), sides(Point(529, 942)));
    EXPECT_EQ(sides(Window::openingSize(Point(719, 1280), Point(1280, 2000))), sides(Point(719, 1280)));
}

} // namespace
} // namespace platform
