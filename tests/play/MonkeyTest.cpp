#include "game/core/GameLogic.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "platform/host/Host.h"
#include "support/Driver.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

/// What the heap holds, where the sanitizers keep count of it. The name is the sanitizers' own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace game {
namespace {

using platform::Point;
using platform::Value;

/// How many actions each seed plays; a longer run sets TALVESSA_MONKEY_ACTIONS.
int actionsPerSeed() {
    const char* told = std::getenv("TALVESSA_MONKEY_ACTIONS");
    return told != nullptr ? std::max(1, std::atoi(told)) : 250;
}

/// With nothing to tap, or the busy sign up, for this long the game counts as stuck. A lost answer takes the
/// transport's timeout and a retry alert; this is well beyond that.
constexpr double STUCK_MS = 90'000;

enum class Account { Fresh, MidTutorial, Advanced };

struct Run {
    std::uint64_t seed;
    Account account;
    /// Answers lose, null and retype fields instead of being delayed, lost and retried.
    bool mangled = false;
};

std::string describe(const testing::TestParamInfo<Run>& info) {
    static constexpr std::array NAMES{"Fresh", "MidTutorial", "Advanced"};
    return std::string(NAMES[static_cast<int>(info.param.account)]) + (info.param.mangled ? "Mangled" : "") +
           std::to_string(info.param.seed);
}

/// Plays at random: taps what shows and where nothing does, drags, goes back, sleeps, types, quits and comes back,
/// while the server's answers come late, go missing, fail or arrive damaged.
class MonkeyTest : public testing::TestWithParam<Run>, public support::Driver {
protected:
    MonkeyTest() : Driver(seed()), random(seed()) {}

    /// TALVESSA_MONKEY_SEED_OFFSET moves every seed, for runs beyond the usual ones.
    static std::uint64_t seed() {
        const char* offset = std::getenv("TALVESSA_MONKEY_SEED_OFFSET");
        return GetParam().seed + (offset != nullptr ? std::strtoull(offset, nullptr, 10) : 0);
    }

    std::string prepareAccount() {
        switch (GetParam().account) {
        case Account::Fresh:
            return {};
        case Account::MidTutorial:
            return accounts.atProgress(305);
        case Account::Advanced:
            break;
        }
        const std::string guid = accounts.finishedTutorial();
        accounts.giveSymbols(guid, 6);
        accounts.giveItem(guid, accounts.id("わき水"), 5);
        accounts.giveMail(guid, "おしらせ", "どうぞ", accounts.rewardWith(server::RewardType::Coins));
        accounts.edit(guid, [](server::Player& player) {
            player.coins = 20'000;
            player.gems = 300;
        });
        return guid;
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    Point anyPoint() { return {between(0, host().get_screenWidth()), between(0, host().get_screenHeight())}; }

    /// The named things that a finger can reach now.
    std::vector<Point> reachable() {
        const support::Screen shown = screen();
        std::vector<Point> points;
        for (const auto& sight :
             shown.find([](platform::DisplayObject& object) { return !support::Screen::nameOf(object).empty(); })) {
            if (const auto point = shown.reach(sight)) {
                points.push_back(*point);
            }
        }
        return points;
    }

    void meddle() {
        if (GetParam().mangled) {
            if (chance(0.3)) {
                const std::uint64_t damage = random();
                link.editNext("", [damage](Value& answer) { mangle(answer, damage); });
            }
            return;
        }
        switch (below(12)) {
        case 0:
            link.delayNext("", between(500, 8'000));
            break;
        case 1:
            link.loseNext("");
            break;
        case 2:
            link.failNext("");
            break;
        case 3:
            link.failNext("", platform::HttpResponse::Outcome::Answered, 500);
            break;
        default:
            break;
        }
    }

    static inline const std::set<std::string> SESSION{"token", "guid"};

    /// Drops, nulls or retypes one member or item somewhere in the answer.
    static void mangle(Value& answer, std::uint64_t damage) {
        std::mt19937_64 pick(damage);
        Value* container = &answer;
        for (int depth = 0; depth < 6; ++depth) {
            const bool isRecord = container->isRecord();
            const int size = isRecord ? static_cast<int>(container->members().size()) : container->size();
            if ((!isRecord && !container->isList()) || size == 0) {
                return;
            }
            const int position = static_cast<int>(pick() % static_cast<std::uint64_t>(size));
            if (depth == 0 && isRecord && SESSION.contains(container->members()[position].key)) {
                // A damaged session ends the account for good; the game data behind it is what is tried here.
                return;
            }
            Value& chosen = isRecord ? container->edit(container->members()[position].key) : container->edit(position);
            const bool deeper = (chosen.isRecord() || chosen.isList()) && pick() % 3 != 0;
            if (deeper) {
                container = &chosen;
                continue;
            }
            switch (pick() % 4) {
            case 0:
                if (isRecord) {
                    container->remove(container->members()[position].key);
                } else {
                    chosen = Value();
                }
                break;
            case 1:
                chosen = nullptr;
                break;
            case 2:
                chosen = chosen.isText() ? Value(-7) : Value("x");
                break;
            default:
                chosen = chosen.isRecord() ? Value::list({1, "2"}) : Value::record({{"a", 1}});
                break;
            }
            return;
        }
    }

    void act() {
        meddle();
        const int roll = below(100);
        if (roll < 45) {
            const auto points = reachable();
            if (!points.empty()) {
                tapAt(points[below(static_cast<int>(points.size()))]);
            }
        } else if (roll < 60) {
            tapAt(anyPoint());
        } else if (roll < 68) {
            drag(anyPoint(), anyPoint(), between(50, 600), chance(0.5));
        } else if (roll < 74) {
            send(platform::Host::BACK_KEY);
        } else if (roll < 77) {
            if (host().get_keyboardTarget() != nullptr) {
                type(chance(0.5) ? "たろう" : "x<'\";%");
            }
        } else if (roll < 79) {
            send(platform::Host::DEACTIVATE);
            skip(between(1'000, 600'000));
            send(platform::Host::ACTIVATE);
            lastReachable = lastIdle = time.now();
        } else if (roll < 80) {
            quitAndComeBack();
        } else if (roll < 81) {
            // Left alone until the game falls asleep; some later touch must wake it.
            wait(between(GameConfig::sleepTime, 2 * GameConfig::sleepTime), 1'000);
            lastReachable = lastIdle = time.now();
        } else {
            wait(between(50, 3'000), 50);
        }
        ++actions;
        if (host().get_hasExited()) {
            // The player may end the game from within; then it is started again.
            quitAndComeBack();
        }
    }

    void quitAndComeBack() {
        // Half the time the answers of the start stay meddled with, and the monkey plays on from the splash.
        const bool meddledStart = chance(0.5);
        if (!meddledStart) {
            link.forgetMeddlings();
        }
        if (chance(0.2)) {
            // A quit in the middle of whatever was under way.
            host().exit();
        }
        if (meddledStart) {
            launch();
        } else if (GetParam().mangled) {
            relaunchDespiteAlerts();
        } else {
            relaunch();
            noteMemoryHeld();
        }
        ++launches;
        alertSinceLaunch = false;
        lastReachable = lastIdle = time.now();
    }

    /// Taken just after a clean relaunch, apart for each stage that it came back to, since a stage's pictures fill
    /// the heap. The calls noted so far are let go first, since they are the monkey's own.
    void noteMemoryHeld() {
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

    /// A damaged answer may have left a token or guid that the server refuses: the login's alert is allowed then, but
    /// the game must come to its start button or to an alert.
    void relaunchDespiteAlerts() {
        launch();
        waitUntil("the start button or an alert", [&] {
            return !alertText().empty() ||
                   (GameConfig::splash && GameConfig::splash->isLoadingEnd && canTap("StartBt"));
        });
        if (alertText().empty()) {
            tap("StartBt");
            wait(1'000, 50);
        }
    }

    /// Answers that were meddled with before the meddling stopped may still be under way, and fail when they come:
    /// each alert is answered, and the question whether to end is declined, until the queue rests. False when the game
    /// can only end.
    bool retryUntilSettled() {
        constexpr double STEP_MS = 50;
        constexpr double QUIET_MS = 1'200;
        double quiet = 0;
        for (const double deadline = time.now() + STUCK_MS; quiet < QUIET_MS;) {
            if (!alertText().empty()) {
                // The question whether to end the game is the one alert with a cancel button.
                const char* wayOn = sees("CANCEL_BT") ? "CANCEL_BT" : sees("RETRY_BT") ? "RETRY_BT" : "OK_BT";
                if (!sees(wayOn)) {
                    return false;
                }
                tap(wayOn);
            }
            wait(STEP_MS, STEP_MS);
            const bool calling = GameConfig::transmission && GameConfig::transmission->get_isConnect();
            quiet = calling || !alertText().empty() ? 0 : quiet + STEP_MS;
            if (time.now() > deadline) {
                ADD_FAILURE() << "The calls did not come to rest: " << testing::PrintToString(texts());
                return false;
            }
        }
        return true;
    }

    /// Fails when the game has had nothing to tap, or has shown its busy sign, for too long.
    void checkNotStuck() {
        const double now = time.now();
        if (!reachable().empty()) {
            lastReachable = now;
        }
        if (!PageManager::waitWindow || !PageManager::waitWindow->get_visible() || !alertText().empty()) {
            lastIdle = now;
        }
        if (!alertText().empty()) {
            alertSinceLaunch = true;
        }
        const bool stuck = now - lastReachable > STUCK_MS || now - lastIdle > STUCK_MS;
        if (stuck && GetParam().mangled && alertSinceLaunch) {
            // After an alert over damaged data, asking for a restart is all the game can do.
            quitAndComeBack();
            return;
        }
        if (stuck) {
            screenshot("monkey-stuck-" + std::to_string(seed()));
            FAIL() << "Stuck after " << actions << " actions: " << testing::PrintToString(texts());
        }
    }

    std::mt19937_64 random;
    int actions = 0;
    int launches = 0;
    bool alertSinceLaunch = false;
    std::map<int, std::vector<size_t>> held;
    double lastReachable = 0;
    double lastIdle = 0;
};

TEST_P(MonkeyTest, SurvivesHardUseAndKeepsTheServersAccount) {
    const std::vector<std::string>* errors = GetParam().mangled ? &allowUncaughtErrors() : nullptr;
    play(prepareAccount());
    lastReachable = lastIdle = time.now();
    const int planned = actionsPerSeed();
    while (actions < planned) {
        act();
        checkNotStuck();
        if (HasFatalFailure()) {
            return;
        }
    }
    screenshot("monkey-end-" + std::to_string(seed()));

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
    std::cout << actions << " actions, " << launches << " relaunches\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Values(Run{1, Account::Fresh}, Run{2, Account::MidTutorial},
                                         Run{3, Account::Advanced}, Run{4, Account::Advanced, true},
                                         Run{5, Account::Fresh, true}),
                         describe);

} // namespace
} // namespace game
