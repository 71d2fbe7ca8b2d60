/*
 * Checks how PaintingThreads moves threads, found by the start of their names, onto the caller's
 * core for small frames and lets them go for bigger ones. The tests start real threads, call fit
 * with a pixel count and read back from the kernel which cores each thread may use. The fixture
 * records the cores open to the test, and the expected sets are worked out from those. Scopes
 * matter here, since they decide whether the threads or the PaintingThreads that holds them end
 * first.
 */
#include "platform/host/PaintingThreads.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace platform {
namespace {

/// A few threads with the names given, which wait until the test ends.
class NamedThreads {
public:
    explicit NamedThreads(const std::vector<std::string>& names) : ids(names.size(), 0) {
        for (size_t index = 0; index < names.size(); ++index) {
            threads.emplace_back([this, index, name = names[index]] {
                // The name is set before the id is published, so once the constructor returns,
                // every thread already bears its name.
                pthread_setname_np(pthread_self(), name.c_str());
                std::unique_lock lock(mutex);
                ids[index] = gettid();
                ++started;
                // One condition variable serves both waits, so all waiters are woken. A single
                // wake could go to a sibling that waits for done and leave the constructor asleep.
                changed.notify_all();
                changed.wait(lock, [this] { return done; });
            });
        }
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started == ids.size(); });
    }
    ~NamedThreads() {
        {
            const std::scoped_lock lock(mutex);
            // Set under the mutex, so that a thread between testing done and falling asleep cannot
            // miss the wake, which would leave the join waiting forever.
            done = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    NamedThreads(const NamedThreads&) = delete;
    NamedThreads& operator=(const NamedThreads&) = delete;

    /// In the order the threads were named.
    std::vector<pid_t> get_ids() {
        const std::scoped_lock lock(mutex);
        return ids;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<pid_t> ids;
    size_t started = 0;
    bool done = false;
    std::vector<std::thread> threads;
};

cpu_set_t coresOf(pid_t thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    EXPECT_EQ(sched_getaffinity(thread, sizeof(cores), &cores), 0);
    return cores;
}

/// Keeps the calling thread on one core while it lives.
class RunOnlyOn {
public:
    explicit RunOnlyOn(int core) {
        // Zero stands for the calling thread. Its cores are saved before they are narrowed, as the
        // destructor puts them back.
        EXPECT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        EXPECT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    }
    ~RunOnlyOn() { sched_setaffinity(0, sizeof(before), &before); }
    RunOnlyOn(const RunOnlyOn&) = delete;
    RunOnlyOn& operator=(const RunOnlyOn&) = delete;

private:
    cpu_set_t before{};
};

cpu_set_t only(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return one;
}

/// Runs where the test program may run, which must be on more than one core.
class PaintingThreadsTest : public testing::Test {
protected:
    void SetUp() override {
        CPU_ZERO(&all);
        ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
        if (CPU_COUNT(&all) < 2) {
            GTEST_SKIP() << "One core only: there is nowhere else to run.";
        }
    }

    cpu_set_t all{};
};

TEST_F(PaintingThreadsTest, SmallFramesKeepTheNamedThreadsOnOneCoreAndBiggerOnesLetThemGo) {
    // Threads start where the one that makes them may run; one of them may run on fewer cores.
    NamedThreads named({"painter-0", "painter-1", "other-0"});
    const std::vector<pid_t> ids = named.get_ids();
    const pid_t painter0 = ids[0];
    const pid_t painter1 = ids[1];
    const pid_t other = ids[2];
    int first = 0;
    while (!CPU_ISSET(first, &all)) {
        ++first;
    }
    // If cores 2 and 3 are allowed, first is 2 and fewer holds 3 alone. SetUp has made sure of two
    // cores, so the search above ends and this set is not empty.
    cpu_set_t fewer = all;
    CPU_CLR(first, &fewer);
    ASSERT_EQ(sched_setaffinity(painter1, sizeof(fewer), &fewer), 0);

    {
        // The threads are kept on the core that the caller runs on.
        const RunOnlyOn caller(first);
        // Made after the pin and so destroyed before it: the threads are released while the caller
        // still runs on the first core.
        PaintingThreads threads("painter-");
        threads.fit(PaintingThreads::MOST_PIXELS_ON_ONE_CORE);
        const cpu_set_t onlyFirst = only(first);
        cpu_set_t cores = coresOf(painter0);
        EXPECT_TRUE(CPU_EQUAL(&cores, &onlyFirst));
        // One that may not run there is left where it may, and others are not touched.
        cores = coresOf(painter1);
        EXPECT_TRUE(CPU_EQUAL(&cores, &fewer));
        cores = coresOf(other);
        EXPECT_TRUE(CPU_EQUAL(&cores, &all));

        // The limit itself still counts as small, and one pixel more is enough to release the
        // threads, each to the cores it had before.
        threads.fit(PaintingThreads::MOST_PIXELS_ON_ONE_CORE + 1);
        cpu_set_t released = coresOf(painter0);
        EXPECT_TRUE(CPU_EQUAL(&released, &all));
        released = coresOf(painter1);
        EXPECT_TRUE(CPU_EQUAL(&released, &fewer));

        threads.fit(0);
        released = coresOf(painter0);
        EXPECT_EQ(CPU_COUNT(&released), 1);
    }
    // Ended while they were kept together, it lets them go.
    cpu_set_t released = coresOf(painter0);
    EXPECT_TRUE(CPU_EQUAL(&released, &all));
    released = coresOf(painter1);
    EXPECT_TRUE(CPU_EQUAL(&released, &fewer));
}

TEST_F(PaintingThreadsTest, TheThreadsFollowTheGamesThreadOnceItStaysOnAnotherCore) {
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all)) {
            cores.push_back(core);
        }
    }
    NamedThreads named({"painter-0"});
    const pid_t painter = named.get_ids()[0];
    PaintingThreads threads("painter-");
    {
        const RunOnlyOn caller(cores[0]);
        threads.fit(0);
    }
    const RunOnlyOn caller(cores[1]);
    // Starting from 1, this calls fit one time fewer than the constant: were it 3, two calls would
    // leave the painter on the old core and the third, below, would move it.
    for (int frame = 1; frame < PaintingThreads::FRAMES_BEFORE_FOLLOWING; ++frame) {
        threads.fit(0);
    }
    cpu_set_t kept = coresOf(painter);
    cpu_set_t expected = only(cores[0]);
    EXPECT_TRUE(CPU_EQUAL(&kept, &expected));
    threads.fit(0);
    kept = coresOf(painter);
    expected = only(cores[1]);
    EXPECT_TRUE(CPU_EQUAL(&kept, &expected));
}

TEST_F(PaintingThreadsTest, ThreadsMadeAnewAreFoundAfterForgettingAndEndedOnesAreLetBe) {
    PaintingThreads threads("painter-");
    {
        NamedThreads ending({"painter-0"});
        threads.fit(0);
    }
    // The thread held by the first fit has ended by now, so this release meets an id that no
    // longer runs.
    threads.fit(PaintingThreads::MOST_PIXELS_ON_ONE_CORE + 1);
    threads.forget();

    NamedThreads named({"painter-1"});
    const pid_t painter = named.get_ids()[0];
    threads.fit(1);
    const cpu_set_t cores = coresOf(painter);
    // The caller is not pinned in this test, so which core was chosen is unknown and only the
    // count can be checked.
    EXPECT_EQ(CPU_COUNT(&cores), 1);
}

} // namespace
} // namespace platform
