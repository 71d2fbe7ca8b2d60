/*
 * Narrows the CPU affinity of matching threads to the caller's core, or puts it back, as decided
 * by each `fit`. The first `fit` scans the process's threads and saves the affinity mask of each
 * match. Those masks are the only record of where the threads could run, so `letGo` has to restore
 * them before the list is cleared.
 */
#include "platform/host/PaintingThreads.h"

#include <sched.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform {

namespace {

static_assert(sizeof(cpu_set_t) == sizeof(std::array<unsigned char, 128>));

cpu_set_t coresIn(const std::array<unsigned char, 128>& bytes) {
    cpu_set_t cores;
    std::memcpy(&cores, bytes.data(), sizeof(cores));
    return cores;
}

} // namespace

PaintingThreads::PaintingThreads(std::string prefix) : prefix(std::move(prefix)) {}

PaintingThreads::~PaintingThreads() {
    letGo();
}

void PaintingThreads::fit(double paintedPixels) {
    if (!found) {
        find();
    }
    if (threads.empty()) {
        return;
    }
    // Here -1 covers both a frame too big for one core and a failed `sched_getcpu`.
    const int core = paintedPixels <= MOST_PIXELS_ON_ONE_CORE ? sched_getcpu() : -1;
    if (core < 0) {
        letGo();
        return;
    }
    if (core == keptOn) {
        framesAway = 0;
        return;
    }
    // With nothing pinned yet, the first small frame pins at once; otherwise the 60th frame in a
    // row elsewhere moves the threads.
    if (keptOn >= 0 && ++framesAway < FRAMES_BEFORE_FOLLOWING) {
        return;
    }
    keepOn(core);
}

void PaintingThreads::forget() {
    letGo();
    threads.clear();
    found = false;
}

void PaintingThreads::find() {
    // Set even when nothing matches, so that `/proc` is not scanned on every frame.
    found = true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(entry.path() / "comm"), name);
        const std::string id = entry.path().filename().string();
        Thread thread;
        cpu_set_t cores;
        if (!name.starts_with(prefix) ||
            std::from_chars(id.data(), id.data() + id.size(), thread.id).ec != std::errc() ||
            sched_getaffinity(thread.id, sizeof(cores), &cores) != 0) {
            continue;
        }
        std::memcpy(thread.cores.data(), &cores, sizeof(cores));
        threads.push_back(thread);
    }
}

void PaintingThreads::keepOn(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    // A thread that has ended is no longer looked after; one that may not run there runs where it could.
    std::erase_if(threads, [&one, core](const Thread& thread) {
        const cpu_set_t cores = coresIn(thread.cores);
        return sched_setaffinity(thread.id, sizeof(cores), CPU_ISSET(core, &cores) ? &one : &cores) != 0 &&
               errno == ESRCH;
    });
    keptOn = core;
    framesAway = 0;
}

void PaintingThreads::letGo() {
    // While nothing is pinned this returns early, so a run of big frames makes no system calls.
    if (std::exchange(keptOn, -1) < 0) {
        return;
    }
    std::erase_if(threads, [](const Thread& thread) {
        const cpu_set_t cores = coresIn(thread.cores);
        return sched_setaffinity(thread.id, sizeof(cores), &cores) != 0 && errno == ESRCH;
    });
}

} // namespace platform
