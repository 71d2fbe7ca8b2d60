#include "platform/host/LostDisplay.h"
#include "platform/Fixtures.h"
#include "platform/base/Log.h"
#include "platform/store/LocalStore.h"
#include "support/Environment.h"
#include "support/ThreadsafeDeathTests.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

TEST(LostDisplay, WhatWritingTheStoresThrowsIsSaidInTheOneLineAndTheOtherStoresAreWritten) {
    // The child runs in a program of its own, started afresh: a forked one would inherit the graphics driver's state
    // of the tests before it, without its threads, and fail as it tears that down at exit. It runs this test again
    // from the beginning, and finds the folder to write in its environment.
    constexpr const char* FOLDER = "TALVESSA_LOST_DISPLAY_FOLDER";
    std::optional<ScratchFolder> scratch;
    const char* given = std::getenv(FOLDER);
    const std::filesystem::path folder = given != nullptr ? given : scratch.emplace().path;
    LostDisplay::watch();
    // Xlib hands back the handler it calls when the connection breaks, which is called here as Xlib would call it.
    const XIOErrorHandler lost = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(lost);
    ASSERT_NE(lost, nullptr);
    const support::ThreadsafeDeathTests freshChild;
    const support::EnvironmentVariable shared(FOLDER, folder);
    EXPECT_EXIT(
        {
            const auto kept = make<LocalStore>(folder, "kept");
            kept->set("level", 2);
            // The newest store is written first. Its codec's error goes to a log that throws in turn, as anything
            // other than the codec might.
            const auto broken = make<LocalStore>(folder, "broken");
            broken->set("list", Value::list().set("", 1));
            Log::set_sink([thrown = false](Log::Level, std::string_view entry) mutable {
                if (!std::exchange(thrown, true)) {
                    throw std::runtime_error("The log is full.");
                }
                std::fprintf(stderr, "%.*s\n", static_cast<int>(entry.size()), entry.data());
            });
            lost(nullptr);
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "^The display was lost, and not every store could be written: /.*/broken\\.amf: The log is full\\.\n$");

    EXPECT_EQ(make<LocalStore>(folder, "kept")->get("level"), 2);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename());
    }
    EXPECT_THAT(files, testing::UnorderedElementsAre("kept.amf"));
}

} // namespace
} // namespace platform
