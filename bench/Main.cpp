#include "AmfBudget.h"
#include "Budget.h"
#include "FieldBudget.h"
#include "SpriteBudget.h"
#include "TourBudget.h"
#include "WindowBudget.h"
#include "platform/host/RasteriserThreads.h"

#include <string_view>
#include <vector>

namespace {

struct Group {
    std::string_view name;
    void (*measure)(bench::Report&);
    /// Measured only when named: it measures again what another group does.
    bool onlyNamed = false;
};

} // namespace

/// Measures every group of budgets, or only the one named as the argument.
int main(int argc, char** argv) {
    // As the game's own start does, before any thread starts, so that every window here paints as the game's would.
    platform::RasteriserThreads::choose();
    const std::vector<Group> groups = {
        {"window", bench::measureWindow}, {"sprites", bench::measureSprites},
        {"amf", bench::measureAmf},       {"field", bench::measureField},
        {"tour", bench::measureTour},     {"launched", bench::measureLaunchedGame, true}};
    bench::Report report;
    for (const Group& group : groups) {
        if (argc < 2 ? !group.onlyNamed : group.name == argv[1]) {
            group.measure(report);
        }
    }
    return report.allMet() ? 0 : 1;
}
