/*
 * Plays the game with seeded random actions while the answers of the server are delayed, lost,
 * failed or damaged. The begin method prepares an account and starts play; after it, act arms a
 * meddling, rolls one action and counts it, and checkNotStuck judges how long the game has offered
 * nothing. The two share the times lastReachable and lastIdle, which have to be taken anew after a
 * launch or a long pause, or the time away would count as being stuck. The rolls come from one
 * seeded generator, so adding or moving a draw changes the rest of the run for a given seed.
 */
#include "support/Monkey.h"

#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "platform/host/Host.h"

#include <set>

namespace support {

using game::GameConfig;
using game::PageManager;
using platform::Value;

namespace {

/// With nothing to tap, or the busy sign up, for this long the game counts as stuck. A lost answer takes the
/// transport's timeout and a retry alert; this is well beyond that.
constexpr double STUCK_MS = 90'000;
/// How long a way waits for its next button to come.
constexpr double STEP_PATIENCE_MS = 3'000;
// The pause between two looks for a button: with a patience of 3000 ms, a step is looked for at
// most 31 times, with 30 pauses between.
constexpr double LOOK_MS = 100;

// Compared with the members at the top of an answer alone; the same keys deeper down can still be
// damaged.
const std::set<std::string> SESSION{"token", "guid"};

using Steps = std::vector<Target>;

/// The buttons that lead to each screen, from the page where the first of them shows. The planet's buildings are named
/// by its level, so they are looked up as they are now.
std::vector<Steps> ways() {
    // Both pointers are dereferenced here without a test, so the caller has to know that the
    // planet and the basic layer exist.
    const game::Zevudize& planet = *PageManager::zevudize;
    const Target forum(PageManager::basic->forumBt.get());
    const Target bar(planet.barBt.get());
    const Target labo(planet.laboBt.get());
    const Target shop(planet.shopBt.get());
    const Target myHome(planet.myhomeBt.get());
    return {
        {"BasicBtMail", "CommonBtOk"},
        {"BasicBtItemBox", "ShopTopTabBtRecipe"},
        {"BasicBtItemBox", "ShopTopTabBtCard"},
        {"BasicBtItemBox", "ShopTopTabBtTool", "ShopTopBtSale"},
        {forum},
        {bar, "BarTopBtReport", "CommonBtOk"},
        {labo, "LaboTopBtEvolution", Target("LaboTopListBtBuy").nth(0), "CommonBtCancel", "LaboTopBtStartEvolution",
         "CommonBtOk"},
        {shop, Target("EarthBtBuy").nth(0), "LaboTopBtBuy", "CommonBtOk"},
        {shop, "ShopTopTabBtCard"},
        {shop, "ShopTopTabBtTool"},
        {myHome, "MyHomeTopBtFriend", "FriendTopTabBtApproval", Target("FriendSearchBtSearch").nth(0)},
        {myHome, "MyHomeTopBtPictureBook", "001", "CommonBtClose"},
        {myHome, "MyHomeTopBtOption", "OptionTopBtReName"},
        {myHome, "MyHomeTopBtOption", "OptionTopBtHelp"},
        {myHome, "MyHomeTopBtOption", "OptionCreditLabelCredit"},
        {myHome, "MyHomeTopBtSymbol"},
        {"HomeTopBtShip01", "MapSelecterTopSliderBt01"},
        {"EarthTopBtShop", Target("EarthBtBuy").nth(0), "CommonBtOk"},
        {"EarthTopBtRuck", "ShopTopTabBtCard", "CommonBtClose"},
        {"EarthTopBtMove", "CommonBtOk"},
        {"EarthTopBtSearch", "CommonBtOk"},
        {"EarthTopBtBarrier", "CommonBtOk"},
        {"EarthTopBtReturn", "CommonBtOk", Target("EarthBtDetail").nth(0)},
        {"EarthTopBtMenu", "EarthTopBtOption"},
        {"EarthTopBtMenu", "EarthTopBtHomeLabo"},
        {"EarthTopBtMenu", "EarthTopBtHomeShop"},
        {"EarthTopBtMenu", "EarthTopBtRetire", "CommonBtOk"},
    };
}

} // namespace

// The seed starts the driver and the monkey's own generator, and is kept to name the screenshot of
// a stuck game.
Monkey::Monkey(std::uint64_t seed, Account account, bool mangled)
    : Driver(seed), seed(seed), account(account), mangled(mangled), random(seed) {}

// Seed 7 with an offset of 100 gives 107. Text that does not begin with a number counts as 0 and
// leaves the seed as it is.
std::uint64_t Monkey::withOffset(std::uint64_t seed) {
    const char* offset = std::getenv("TALVESSA_MONKEY_SEED_OFFSET");
    return seed + (offset != nullptr ? std::strtoull(offset, nullptr, 10) : 0);
}

// A value that is set is raised to at least 1, so "0" or a word gives 1 and "250" gives 250;
// `usual` is returned untouched.
int Monkey::fromEnvironment(const char* variable, int usual) {
    const char* told = std::getenv(variable);
    return told != nullptr ? std::max(1, std::atoi(told)) : usual;
}

// The names stand in the order of the enum's values, so a new account needs its name at the same
// position. A value beyond the list makes `at` throw.
std::string Monkey::nameOf(Account account) {
    static constexpr std::array NAMES{"Fresh", "MidTutorial", "Advanced", "OnEarth"};
    return NAMES.at(static_cast<size_t>(account));
}

std::string Monkey::prepareAccount() {
    switch (account) {
    case Account::Fresh:
        return {};
    case Account::MidTutorial:
        return accounts.atProgress(305);
    // Both go on to the shared setup after the switch; OnEarth differs just in being put on a
    // stage at its end.
    case Account::Advanced:
    case Account::OnEarth:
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
    if (account == Account::OnEarth) {
        accounts.putOnStage(guid, 1);
    }
    return guid;
}

void Monkey::begin() {
    play(prepareAccount());
    // Taken after play returns, so that the time spent on the start does not count towards being
    // stuck.
    lastReachable = lastIdle = time.now();
}

Monkey::Point Monkey::anyPoint() {
    return {between(0, host().get_screenWidth()), between(0, host().get_screenHeight())};
}

// Texts and named pictures are candidates, and those that a touch would not arrive at are dropped.
// A button whose label and picture both pass gives two points, which makes it a likelier pick.
std::vector<Monkey::Point> Monkey::reachable() {
    const Screen shown = screen();
    std::vector<Point> points;
    for (const auto& sight :
         shown.find([](platform::DisplayObject& object) { return !Screen::nameOf(object).empty(); })) {
        if (const auto point = shown.reach(sight)) {
            points.push_back(*point);
        }
    }
    return points;
}

// Runs before the action of the same turn, so that a call made by that action can already meet the
// meddling.
void Monkey::meddle() {
    if (mangled) {
        if (chance(0.3)) {
            // Drawn now rather than when the answer arrives, which keeps the draws from the shared
            // generator independent of the answer's timing.
            const std::uint64_t damage = random();
            link.editNext("", [damage](Value& answer) { mangle(answer, damage); });
        }
        return;
    }
    // Four of the twelve rolls meddle: a delay of 0.5 to 8 seconds, a loss, a failure, or an
    // answer with status 500. The other eight leave the link alone.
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

// Walks down from the root, picking one member or item at each level, and damages the first pick
// that it does not descend into. The choices depend on `damage` alone, so the same answer and
// number give the same damage. The answer stays whole when the walk meets an empty container,
// picks a session key at the top, or has gone down six levels.
void Monkey::mangle(Value& answer, std::uint64_t damage) {
    std::mt19937_64 pick(damage);
    Value* container = &answer;
    for (int depth = 0; depth < 6; ++depth) {
        const bool isRecord = container->isRecord();
        const int size = isRecord ? static_cast<int>(container->members().size()) : container->size();
        // Ends the walk at a plain root value too, and keeps the modulo below from dividing by
        // zero.
        if ((!isRecord && !container->isList()) || size == 0) {
            return;
        }
        const int position = static_cast<int>(pick() % static_cast<std::uint64_t>(size));
        if (depth == 0 && isRecord && SESSION.contains(container->members()[position].key)) {
            // A damaged session ends the account for good; the game data behind it is what is tried here.
            return;
        }
        Value& chosen = isRecord ? container->edit(container->members()[position].key) : container->edit(position);
        // A record or list is entered two times out of three and otherwise damaged as a whole. For
        // a plain value no number is drawn here.
        const bool deeper = (chosen.isRecord() || chosen.isList()) && pick() % 3 != 0;
        if (deeper) {
            container = &chosen;
            continue;
        }
        // One of four damages: taken out, nulled, given another plain type, or given another
        // shape. With the third, the text "5" becomes -7 and the number 5 becomes "x"; with the
        // last, a record becomes a list and anything else a record.
        switch (pick() % 4) {
        case 0:
            // A member of a record disappears with its key; an item of a list is emptied in place,
            // so the items after it keep their positions.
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

void Monkey::takeAWay() {
    std::vector<Steps> open;
    // The test has to come before ways(), which dereferences both.
    if (PageManager::zevudize && PageManager::basic) {
        std::ranges::copy_if(ways(), std::back_inserter(open), [&](const Steps& way) { return canTap(way.front()); });
    }
    if (open.empty()) {
        // Back towards the home, or on through what the god says.
        doing = "a way back";
        std::optional<Point> point;
        // The first of these names that can be tapped wins, so going back is preferred to closing,
        // cancelling and confirming. Without any of them the middle of the screen is tapped.
        for (const char* back : {"CommonBtGoBack", "CommonBtClose", "CommonBtCancel", "CommonBtOk"}) {
            point = point ? point : whereToTap(back);
        }
        tapAt(point.value_or(Point(host().get_screenWidth() / 2.0, host().get_screenHeight() / 2.0)));
        return;
    }
    const Steps& way = open[below(static_cast<int>(open.size()))];
    doing = "the way through";
    // The whole way is written down before its first tap, so that a failure at any step names the
    // full route.
    for (const Target& step : way) {
        doing += " " + (step.object ? Screen::nameOf(*step.object.get()) : step.name);
    }
    for (const Target& step : way) {
        std::optional<Point> point;
        // Looks before it waits, so a button that already shows costs no time, and one that does
        // not come within 3000 ms ends the way.
        for (double waited = 0; !(point = whereToTap(step)) && waited < STEP_PATIENCE_MS; waited += LOOK_MS) {
            wait(LOOK_MS);
            // The game may end during the wait; act notices that afterwards and starts it again.
            if (host().get_hasExited()) {
                return;
            }
        }
        if (!point) {
            return;
        }
        // Counted at the first step, once its button was found, so a way that breaks off later
        // still counts as begun.
        waysTaken += &step == &way.front() ? 1 : 0;
        tapAt(*point);
        wait(between(100, 1'500), 50);
    }
}

void Monkey::act() {
    meddle();
    // The bounds below add up, so the share of an action is the distance to the bound before it: a
    // drag has 71 - 66 = 5 in 100, and the wait at the end has the remaining 17. An action counts
    // even if it found nothing to tap.
    const int roll = below(100);
    if (roll < 30) {
        doing = "a tap on something named";
        const auto points = reachable();
        if (!points.empty()) {
            tapAt(points[below(static_cast<int>(points.size()))]);
        }
    } else if (roll < 60) {
        takeAWay();
    } else if (roll < 66) {
        doing = "a tap anywhere";
        tapAt(anyPoint());
    } else if (roll < 71) {
        doing = "a drag";
        drag(anyPoint(), anyPoint(), between(50, 600), chance(0.5));
    } else if (roll < 74) {
        doing = "a pinch";
        pinch(anyPoint(), between(40, 400), between(40, 400));
    } else if (roll < 77) {
        doing = "the back key";
        send(platform::Host::BACK_KEY);
    } else if (roll < 79) {
        doing = "typing";
        // Without a text field that has the keyboard, nothing is typed and the turn passes.
        if (host().get_keyboardTarget() != nullptr) {
            type(chance(0.5) ? "たろう" : "x<'\";%");
        }
    } else if (roll < 81) {
        doing = "a time in the background";
        send(platform::Host::DEACTIVATE);
        skip(between(1'000, 600'000));
        send(platform::Host::ACTIVATE);
        // Up to 600000 ms were skipped, far more than STUCK_MS, so the old times would make the
        // next check fail.
        lastReachable = lastIdle = time.now();
    } else if (roll < 82) {
        doing = "a relaunch";
        quitAndComeBack();
    } else if (roll < 83) {
        doing = "falling asleep";
        // Left alone until the game falls asleep; some later touch must wake it. Nothing moves by then, so the frames
        // may be long.
        wait(between(game::GameConfig::sleepTime, 2 * game::GameConfig::sleepTime), 5'000);
        lastReachable = lastIdle = time.now();
    } else {
        doing = "a wait";
        wait(between(50, 3'000), 50);
    }
    ++actions;
    if (host().get_hasExited()) {
        // The player may end the game from within; then it is started again.
        doing = "a relaunch after the game ended";
        quitAndComeBack();
    }
}

void Monkey::quitAndComeBack() {
    // Half the time the answers of the start stay meddled with, and the monkey plays on from the splash.
    const bool meddledStart = chance(0.5);
    // Meddlings still armed would otherwise strike the start, and cameBackCleanly promises a
    // return without them.
    if (!meddledStart) {
        link.forgetMeddlings();
    }
    if (chance(0.2)) {
        // A quit in the middle of whatever was under way.
        host().exit();
    }
    // A meddled start is just launched, without waiting for the start button; a run with damaged
    // answers accepts an alert in its place; otherwise the full relaunch has to succeed.
    if (meddledStart) {
        launch();
    } else if (mangled) {
        relaunchDespiteAlerts();
    } else {
        relaunch();
        cameBackCleanly();
    }
    ++launches;
    // An alert from before the launch must not excuse a game that gets stuck after it.
    alertSinceLaunch = false;
    lastReachable = lastIdle = time.now();
}

void Monkey::relaunchDespiteAlerts() {
    launch();
    waitUntil("the start button or an alert", [&] {
        return !alertText().empty() || (GameConfig::splash && GameConfig::splash->isLoadingEnd && canTap("StartBt"));
    });
    // An alert is left standing for the actions that follow.
    if (alertText().empty()) {
        tap("StartBt");
        wait(1'000, 50);
    }
}

bool Monkey::retryUntilSettled() {
    constexpr double STEP_MS = 50;
    constexpr double QUIET_MS = 1'200;
    double quiet = 0;
    // Rest means 1200 ms in a row without a call or an alert, which is 24 steps of 50 ms; either
    // of them sets the count back to zero. The deadline bounds calls that never stop.
    for (const double deadline = time.now() + STUCK_MS; quiet < QUIET_MS;) {
        if (!alertText().empty()) {
            // The question whether to end the game is the one alert with a cancel button.
            const char* wayOn = sees("CANCEL_BT") ? "CANCEL_BT" : sees("RETRY_BT") ? "RETRY_BT" : "OK_BT";
            // An alert without any of the three buttons offers no way on.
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

// The times move forward just when this runs, so it belongs after every action. Something
// reachable renews the first, and a hidden busy sign the second; either one growing older than
// 90000 ms is enough to be stuck.
void Monkey::checkNotStuck() {
    const double now = time.now();
    if (!reachable().empty()) {
        lastReachable = now;
    }
    // An alert counts as idle even with the busy sign up, since the game then waits for the player
    // and not for the server.
    if (!PageManager::waitWindow || !PageManager::waitWindow->get_visible() || !alertText().empty()) {
        lastIdle = now;
    }
    if (!alertText().empty()) {
        alertSinceLaunch = true;
    }
    const bool stuck = now - lastReachable > STUCK_MS || now - lastIdle > STUCK_MS;
    if (stuck && mangled && alertSinceLaunch) {
        // After an alert over damaged data, asking for a restart is all the game can do.
        quitAndComeBack();
        return;
    }
    if (stuck) {
        // The picture has to come first, because FAIL returns from the function.
        screenshot("monkey-stuck-" + std::to_string(seed));
        FAIL() << "Stuck after " << actions << " actions: " << testing::PrintToString(texts());
    }
}

} // namespace support
