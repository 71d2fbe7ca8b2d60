#include "platform/host/RasteriserThreads.h"
#include "platform/display/DrawList.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "support/Environment.h"
#include "support/ThreadsafeDeathTests.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* COUNT = "LP_NUM_THREADS";

/// What a child of a `fork` finds of that variable, or "none".
std::string inChild(const char* name) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        const char* value = std::getenv(name);
        const std::string seen = value != nullptr ? value : "none";
        _exit(write(ends[1], seen.data(), seen.size()) == static_cast<ssize_t>(seen.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string seen;
    char part[64];
    for (ssize_t read = 0; (read = ::read(ends[0], part, sizeof(part))) > 0;) {
        seen.append(part, static_cast<size_t>(read));
    }
    close(ends[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    return seen;
}

/// Lets the calling thread run on only so many of the cores that it may use, until the end of the scope.
class OnCores {
public:
    explicit OnCores(int count) {
        EXPECT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&some) < count; ++core) {
            if (CPU_ISSET(core, &before)) {
                CPU_SET(core, &some);
            }
        }
        EXPECT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
    }
    ~OnCores() { sched_setaffinity(0, sizeof(before), &before); }
    OnCores(const OnCores&) = delete;
    OnCores& operator=(const OnCores&) = delete;

private:
    cpu_set_t before{};
};

TEST(RasteriserThreads, TheGamesCountStaysWithTheGameAndReachesNoProgram) {
    // Only the count is left out of a child, and not what merely begins with its name.
    const support::EnvironmentVariable another("LP_NUM_THREADS_OF_ANOTHER", "9");
    const support::EnvironmentVariable count(COUNT, std::nullopt);
    RasteriserThreads::choose();
    ASSERT_NE(std::getenv(COUNT), nullptr);
    const std::string chosen = std::getenv(COUNT);
    // Choosing again keeps the count the game's own.
    RasteriserThreads::choose();
    EXPECT_EQ(inChild(COUNT), "none");
    EXPECT_EQ(inChild("LP_NUM_THREADS_OF_ANOTHER"), "9");
    EXPECT_EQ(std::getenv(COUNT), chosen);
}

/// The driver's rasteriser threads that this process runs.
int driverThreads() {
    int threads = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        threads += name.starts_with("llvmpipe") ? 1 : 0;
    }
    return threads;
}

TEST(RasteriserThreads, TheDriverRunsNoneOnOneCoreOneACoreOnAFewAndNoMoreThanTheMostOnMany) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    const int available = CPU_COUNT(&all);
    // On one core and on two the driver would choose the same count by itself; past the most it would run a thread a
    // core, which only a machine of more cores can show.
    constexpr int MOST = RasteriserThreads::MOST;
    std::vector<std::pair<int, int>> coresThreads = {{1, 0}, {2, 2}, {MOST + 1, MOST}};
    if (available > MOST + 1) {
        coresThreads.emplace_back(available, MOST);
    }
    std::erase_if(coresThreads, [&](const auto& coresAndThreads) { return coresAndThreads.first > available; });
    if (available <= MOST) {
        std::cout << "Only " << available << " cores: the most threads are not reached here.\n";
    }
    // The driver starts its threads once in a process, so each count is tried in a process started afresh.
    const support::ThreadsafeDeathTests freshChild;
    for (const auto& [cores, threads] : coresThreads) {
        EXPECT_EXIT(
            {
                const OnCores confined(cores);
                const support::EnvironmentVariable count(COUNT, std::nullopt);
                RasteriserThreads::choose();
                const OffscreenContext context;
                DrawList list;
                list.reset(Rectangle(0, 0, 64, 64));
                list.addRectangle(Rectangle(0, 0, 64, 64), 0x336699, {});
                Painter painter;
                painter.paint(list, 64, 64);
                painter.finish();
                _exit(driverThreads());
            },
            testing::ExitedWithCode(threads), "")
            << cores << " cores";
    }
}

TEST(RasteriserThreads, ACountThatTheUserSetIsLeftAndReachesPrograms) {
    const OnCores confined(1);
    const support::EnvironmentVariable count(COUNT);
    for (const std::string set : {"7", "0", ""}) {
        count.set(set);
        RasteriserThreads::choose();
        EXPECT_EQ(std::getenv(COUNT), set);
        EXPECT_EQ(inChild(COUNT), set);
    }
}

} // namespace
} // namespace platform
