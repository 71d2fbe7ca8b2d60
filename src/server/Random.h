#pragma once

#include <cstdint>
#include <random>

namespace server {

/// The whole numbers from `least` to `most`.
struct Range {
    int least = 0;
    int most = 0;
};

/// The dice of the game's rules: the same seed gives the same throws with every standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    /// From 0 to `count` - 1.
    int below(std::uint64_t count) { return static_cast<int>(engine() % count); }
    int within(Range range) { return range.least + below(range.most - range.least + 1); }

private:
    std::mt19937_64 engine;
};

} // namespace server
