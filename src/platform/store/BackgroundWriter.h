#pragma once

#include "platform/base/Bytes.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

/// Replaces one private file on a thread of its own, since a sync can take longer than a frame.
/// Of several contents that are waiting only the newest is written, and one that is on the disk already is skipped.
class BackgroundWriter {
public:
    BackgroundWriter(std::filesystem::path target, Bytes presentContent);

    void write(Bytes content);
    /// Returns when everything handed over has been written or has failed.
    void wait();

private:
    void run(const std::stop_token& stop);
    void save(Bytes content);

    const std::filesystem::path path;
    Bytes onDisk;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<Bytes> waiting;
    bool writing = false;

    /// Last, so that it starts after and ends before everything that it uses.
    std::jthread thread;
};

} // namespace platform
