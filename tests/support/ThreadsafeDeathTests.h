#pragma once

#include <gtest/gtest.h>

#include <string>

namespace support {

/// Has the death tests run their statement in the test program started afresh for as long as this lives, then puts
/// back the style that was set: a child that is only forked has lost the parent's other threads, the driver's among
/// them, but not what they held.
class ThreadsafeDeathTests {
public:
    ThreadsafeDeathTests() : before(GTEST_FLAG_GET(death_test_style)) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~ThreadsafeDeathTests() { GTEST_FLAG_SET(death_test_style, before); }
    ThreadsafeDeathTests(const ThreadsafeDeathTests&) = delete;
    ThreadsafeDeathTests& operator=(const ThreadsafeDeathTests&) = delete;

private:
    std::string before;
};

} // namespace support
