#pragma once

#include <cstdint>

namespace bench {

/// Counts the heap allocations made by this program while counting is on.
class Allocations {
public:
    static void start();
    /// Stops counting and gives how many were made since `start`.
    static std::int64_t stop();
};

} // namespace bench
