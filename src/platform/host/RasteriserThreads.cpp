#include "platform/host/RasteriserThreads.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view COUNT = "LP_NUM_THREADS";

/// Whether the count in the environment is the one that `choose` set, rather than the user's. Written only by
/// `choose`, before any thread starts.
constinit bool chosen = false;
/// The count that `choose` set, as text.
constinit char chosenCount[8] = {};

/// Runs in the child of every `fork`, where the other threads are gone but whatever they held stays held: it takes no
/// lock and allocates nothing, and moves the later entries down over the count as `unsetenv` would.
void leaveOutOfChild() {
    if (!chosen || environ == nullptr) {
        return;
    }
    char** kept = environ;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with(COUNT) || !variable.substr(COUNT.size()).starts_with('=')) {
            *kept++ = *entry;
        }
    }
    *kept = nullptr;
}

} // namespace

int RasteriserThreads::forCores(int cores) {
    return cores <= 1 ? 0 : std::min(cores, MOST);
}

void RasteriserThreads::choose() {
    // A count already there is the user's, unless it is still the one chosen before.
    if (const char* set = std::getenv(COUNT.data()); set != nullptr) {
        chosen = chosen && std::string_view(set) == chosenCount;
        return;
    }
    // Where the cores cannot be read, the driver counts them itself.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) {
        return;
    }
    static const bool watchingForks = pthread_atfork(nullptr, nullptr, leaveOutOfChild) == 0;
    const std::string count = std::to_string(forCores(CPU_COUNT(&cores)));
    chosenCount[count.copy(chosenCount, sizeof(chosenCount) - 1)] = 0;
    chosen = watchingForks && setenv(COUNT.data(), count.c_str(), 1) == 0;
}

} // namespace platform
