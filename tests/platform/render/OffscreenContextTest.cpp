#include "platform/render/OffscreenContext.h"
#include "support/ThreadsafeDeathTests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace platform {
namespace {

int threadsRunning() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

/// Registered before any context is made, so it runs after everything that the contexts left to do at exit.
void exitWithThreadCount() {
    _exit(threadsRunning());
}

TEST(OffscreenContext, TheDriversThreadsHaveEndedWhenTheProgramEnds) {
    const support::ThreadsafeDeathTests freshChild;
    EXPECT_EXIT(
        {
            std::atexit(exitWithThreadCount);
            { const OffscreenContext context; }
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

} // namespace
} // namespace platform
