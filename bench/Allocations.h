#pragma once

#include <cstdint>

namespace bench {

/// Counts the heap allocations that one thread makes while counting is on. Other threads allocate as they like
/// meanwhile: a store's writer, say, still busy with what was handed to it before.
class Allocations {
public:
    /// Starts counting the calling thread's allocations, and only those.
    static void start();
    /// Stops counting and gives how many were made since `start`.
    static std::int64_t stop();
};

} // namespace bench
