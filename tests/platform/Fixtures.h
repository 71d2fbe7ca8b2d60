#pragma once

#include "platform/base/Log.h"
#include "platform/base/Loop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace platform {

/// A folder that is removed with everything in it.
struct ScratchFolder {
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "talvessa-XXXXXX";
        path = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// Collects the log for as long as it lives.
struct CapturedLog {
    CapturedLog() {
        Log::set_sink([this](Log::Level, std::string_view entry) { entries.emplace_back(entry); });
    }
    ~CapturedLog() { Log::set_sink(nullptr); }

    std::vector<std::string> entries;
};

/// A bare loop on virtual time.
class OnLoop : public testing::Test, private TimeSource {
protected:
    static constexpr int FRAME_MS = 10;

    void run(int ms) {
        for (int passed = 0; passed < ms; passed += FRAME_MS) {
            time += FRAME_MS;
            loop.turn(FRAME_MS / 1000.0);
            Object::collect();
        }
    }

    /// For what takes real time: a socket or the mixer's thread.
    template <class Condition>
    bool runUntil(Condition condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run(FRAME_MS);
        }
        return condition();
    }

    CapturedLog log;

private:
    double now() const override { return time; }
    double uptime() const override { return time; }

    double time = 100000;
    Loop loop{*this, 1};
};

} // namespace platform
