#include "game/view/ui/PageManager.h"
#include "platform/base/Text.h"
#include "support/Monkey.h"
#include "support/PaintComparison.h"

#include <iostream>
#include <set>

namespace game {
namespace {

using Account = support::Monkey::Account;

/// Canvases of 960 x 1707 pixels, and of 842 x 1497: that of a window 1003 pixels wide and 1497 high.
constexpr double FOUR_THIRDS = 4.0 / 3;
constexpr double WINDOW_1497_HIGH = 1497.0 / 1280;
/// Every so often the whole paint comes from a painter made anew, whose textures are all uploaded again.
constexpr int AFRESH_EVERY = 97;

struct Run {
    std::uint64_t seed;
    Account account;
    double scale;
    /// For the name of the case.
    const char* scaleName;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << ", " << support::Monkey::nameOf(run.account) << " account, canvas scale "
         << run.scale;
}

std::string describe(const testing::TestParamInfo<Run>& info) {
    return support::Monkey::nameOf(info.param.account) + std::to_string(info.param.seed) + "At" + info.param.scaleName;
}

/// Plays at random, with the server's answers late, lost and refused, and after every frame compares the canvas
/// painted only where something changed with a whole paint of the same frame.
class RandomPaintTest : public testing::TestWithParam<Run>, public support::Monkey {
protected:
    RandomPaintTest()
        : Monkey(withOffset(GetParam().seed), GetParam().account, false),
          paints("random-paint-" + describe({GetParam(), 0}), AFRESH_EVERY) {
        canvasScale = GetParam().scale;
    }

    /// The first sight of each screen is left in the folder that TALVESSA_SCREENSHOTS names.
    void noteScreens() {
        PageManager::forEachScreen([&](DisplayObject& screen) {
            if (screen.get_isShown() && screens.insert(support::Screen::typeOf(screen)).second) {
                shownFirst.push_back(support::Screen::typeOf(screen));
            }
        });
        for (const std::string& type : shownFirst) {
            screenshot(describe({GetParam(), 0}) + "-" + text::replaceAll(type, "::", "-"));
        }
        shownFirst.clear();
    }

    support::PaintComparison paints;
    std::set<std::string> screens;
    std::vector<std::string> shownFirst;
};

TEST_P(RandomPaintTest, PaintingOnlyWhatChangedGivesTheWholePaintsPixelsAtEveryFrame) {
    afterEveryFrame([this] {
        paints.stretch = doing + ", action " + std::to_string(actions) + " of launch " + std::to_string(launches);
        paints.compare(host());
    });
    paints.stretch = "the start";
    begin();
    // A longer run sets TALVESSA_RANDOM_PAINT_FRAMES.
    const int planned = fromEnvironment("TALVESSA_RANDOM_PAINT_FRAMES", 2'000);
    while (paints.frames < planned && !HasFatalFailure()) {
        act();
        checkNotStuck();
        noteScreens();
    }
    afterEveryFrame(nullptr);
    std::cout << paints.summary() << "\n"
              << actions << " actions, " << launches << " relaunches, " << waysTaken << " ways taken, "
              << screens.size() << " screens shown: " << testing::PrintToString(screens) << "\n";
    EXPECT_EQ(paints.mismatches, 0) << paints.summary();
    EXPECT_GT(paints.paintedInPart, 0) << paints.summary();
    // Play that never leaves the first screens compares little: every seed takes a named way and shows three screens
    // or more, as even the tutorial, which lets few through, does.
    EXPECT_GT(waysTaken, 0);
    EXPECT_GE(screens.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPaintTest,
                         testing::Values(Run{11, Account::Advanced, 1, "1"}, Run{12, Account::OnEarth, 1, "1"},
                                         Run{13, Account::Advanced, 1.5, "1_5"}, Run{14, Account::OnEarth, 1.5, "1_5"},
                                         Run{15, Account::OnEarth, FOUR_THIRDS, "4_3"},
                                         Run{16, Account::MidTutorial, FOUR_THIRDS, "4_3"},
                                         Run{17, Account::OnEarth, WINDOW_1497_HIGH, "Window1003x1497"},
                                         Run{18, Account::Fresh, WINDOW_1497_HIGH, "Window1003x1497"}),
                         describe);

} // namespace
} // namespace game
