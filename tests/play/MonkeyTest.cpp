#include "support/Monkey.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"

#include <iostream>
#include <map>

/// What the heap holds, where the sanitizers keep count of it. The name is the sanitizers' own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace game {
namespace {

using Account = support::Monkey::Account;

struct Run {
    std::uint64_t seed;
    Account account;
    bool mangled = false;
};

void PrintTo(const Run& run, std::ostream* out) {
    *out << "seed " << run.seed << ", " << support::Monkey::nameOf(run.account) << " account"
         << (run.mangled ? ", answers mangled" : "");
}

std::string describe(const testing::TestParamInfo<Run>& info) {
    return support::Monkey::nameOf(info.param.account) + (info.param.mangled ? "Mangled" : "") +
           std::to_string(info.param.seed);
}

/// Plays at random for a while and checks that the game is neither stuck nor broken, and that the account on the
/// server holds what the game shows.
class MonkeyTest : public testing::TestWithParam<Run>, public support::Monkey {
protected:
    MonkeyTest() : Monkey(withOffset(GetParam().seed), GetParam().account, GetParam().mangled) {}

    /// Taken just after a clean relaunch, apart for each stage that it came back to, since a stage's pictures fill
    /// the heap. The calls noted so far are let go first, since they are the monkey's own.
    void cameBackCleanly() override {
        if (__sanitizer_get_current_allocated_bytes != nullptr) {
            link.forgetCalls();
            held[GameConfig::gameLogic->initializeData->sid].push_back(__sanitizer_get_current_allocated_bytes());
        }
    }

    /// What each launch leaves behind adds up over the relaunches: on the same stage, the least held in the later half
    /// of the run must not lie far above the least held in the earlier half.
    void expectNoGrowth() {
        constexpr size_t HALF_SAMPLES = 5;
        constexpr size_t SLACK_BYTES = size_t{4} << 20;
        for (const auto& [stage, bytes] : held) {
            if (bytes.size() < 2 * HALF_SAMPLES) {
                continue;
            }
            const auto middle = bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2);
            const size_t earlier = *std::min_element(bytes.begin(), middle);
            const size_t later = *std::min_element(middle, bytes.end());
            EXPECT_LT(later, earlier + SLACK_BYTES)
                << "On stage " << stage << " the heap grew from " << earlier << " to " << later << " bytes over "
                << bytes.size() << " relaunches";
        }
    }

    std::map<int, std::vector<size_t>> held;
};

TEST_P(MonkeyTest, SurvivesHardUseAndKeepsTheServersAccount) {
    const std::vector<std::string>* errors = GetParam().mangled ? &allowUncaughtErrors() : nullptr;
    begin();
    // A longer run sets TALVESSA_MONKEY_ACTIONS.
    const int planned = fromEnvironment("TALVESSA_MONKEY_ACTIONS", 250);
    while (actions < planned) {
        act();
        checkNotStuck();
        if (HasFatalFailure()) {
            return;
        }
    }
    screenshot("monkey-end-" + std::to_string(withOffset(GetParam().seed)));

    link.forgetMeddlings();
    if (GetParam().mangled) {
        // What the damaged answers did to the account is not the game's to mend; it must only come back alive.
        relaunchDespiteAlerts();
        std::cout << actions << " actions, " << launches << " relaunches, " << errors->size() << " errors caught\n";
        return;
    }
    // Before the reload too, once every retry has gone through, the client must hold what the server holds.
    if (retryUntilSettled()) {
        expectHoldingsEqualServer();
    }
    relaunch();
    expectNoGrowth();
    EXPECT_EQ(alertText(), "");
    if (GetParam().account == Account::Advanced) {
        expectClientEqualsServer();
    } else {
        // During the lessons the client lends the player a barrier charge that the server never records.
        expectHoldingsEqualServer();
    }
    std::cout << actions << " actions, " << launches << " relaunches, " << waysTaken << " ways taken\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Values(Run{1, Account::Fresh}, Run{2, Account::MidTutorial},
                                         Run{3, Account::Advanced}, Run{4, Account::Advanced, true},
                                         Run{5, Account::Fresh, true}),
                         describe);

} // namespace
} // namespace game
