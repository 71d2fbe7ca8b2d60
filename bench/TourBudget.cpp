#include "TourBudget.h"

#include "Allocations.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "platform/display/DrawList.h"
#include "support/Driver.h"

#include <algorithm>
#include <malloc.h>

namespace bench {

namespace {

using game::GameConfig;
using game::ModeType;

constexpr int TRIPS = 20;
constexpr int RESTING_FRAMES = 120;
constexpr double MEGABYTE = 1024.0 * 1024.0;

/// Goes from home to the first stage and back, noting the most draw calls of a screen on the way.
class Tour {
public:
    explicit Tour(support::Driver& driver) : driver(driver) {}

    void trip() {
        driver.tap("HomeTopBtShip01");
        driver.waitFor("MapSelecterTopLabelTitle");
        look();
        driver.tap("MapSelecterTopSliderBt01");
        driver.waitUntil(
            "the stage", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 60'000);
        look();
        driver.tap("EarthTopBtReturn");
        driver.waitFor("EarthInfoLabelReturn");
        look();
        driver.tap("CommonBtOk");
        driver.waitFor("EarthCompleteLabelGetItem");
        look();
        driver.tap("CommonBtOk");
        driver.waitUntil(
            "the ship to have left", [] { return GameConfig::gameLogic->nowMode == ModeType::HOME; }, 60'000);
        look();
    }

    /// Lets the screen settle and counts its draw calls.
    void look() {
        driver.settle();
        mostDrawCalls = std::max(mostDrawCalls, driver.host().drawList().countDrawCalls());
    }

    int mostDrawCalls = 0;

private:
    support::Driver& driver;
};

/// What the program has taken from the heap and not given back.
double heapInUse() {
    platform::Object::collect();
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / MEGABYTE;
}

/// The most allocations that the game's thread makes in one frame, update and draw list, where nothing changes. The
/// stores' writers may meanwhile still be writing what earlier frames handed them, on threads of their own.
std::int64_t restingFrameAllocations(support::Driver& driver) {
    std::int64_t most = 0;
    for (int frame = 0; frame < RESTING_FRAMES; ++frame) {
        Allocations::start();
        driver.host().step();
        driver.host().drawList();
        most = std::max(most, Allocations::stop());
    }
    return most;
}

} // namespace

void measureTour(Report& report) {
    support::Driver driver;
    driver.play(driver.accounts.finishedTutorial());
    Tour tour(driver);
    tour.look();
    driver.wait(2000);
    report.add("heap allocations of the game's thread, a frame at rest at home",
               static_cast<double>(restingFrameAllocations(driver)), 0, "");

    double afterSecond = 0;
    for (int trip = 1; trip <= TRIPS; ++trip) {
        tour.trip();
        if (trip == 2) {
            afterSecond = heapInUse();
        }
    }
    report.add("draw calls, most of a screen on a trip to Earth", tour.mostDrawCalls, 60, "");
    report.add("heap growth from the 2nd to the 20th trip", heapInUse() - afterSecond, 2, "MB");
}

} // namespace bench
