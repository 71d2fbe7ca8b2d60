#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// Fails a test that leaves the environment or the death tests' style other than it found them, since the tests
/// after it in the same program would run in what it left.
class KeptAsFound : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        before = environment();
        styleBefore = GTEST_FLAG_GET(death_test_style);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        const std::vector<std::string> after = environment();
        std::vector<std::string> gone;
        std::vector<std::string> come;
        std::ranges::set_difference(before, after, std::back_inserter(gone));
        std::ranges::set_difference(after, before, std::back_inserter(come));
        EXPECT_THAT(gone, testing::IsEmpty()) << "the test took these out of the environment";
        EXPECT_THAT(come, testing::IsEmpty()) << "the test left these in the environment";
        EXPECT_EQ(GTEST_FLAG_GET(death_test_style), styleBefore) << "the test left the death tests' style changed";
    }

    static std::vector<std::string> environment() {
        std::vector<std::string> entries;
        for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
            entries.emplace_back(*entry);
        }
        std::ranges::sort(entries);
        return entries;
    }

    std::vector<std::string> before;
    std::string styleBefore;
};

} // namespace

int main(int argc, char** argv) {
    // The tests need neither a display nor a sound device, and must not disturb those that are there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<KeptAsFound>().release());
    return RUN_ALL_TESTS();
}
