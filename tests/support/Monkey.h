#pragma once

#include "support/Driver.h"

#include <random>

namespace support {

/// Plays at random: taps what shows and where nothing does, takes the named ways to the screens, drags, pinches, goes
/// back, sleeps, types, quits and comes back, while the server's answers come late, go missing, fail or arrive
/// damaged.
///
///     begin();
///     while (actions < 250) {
///         act();
///         checkNotStuck();
///     }
class Monkey : public Driver {
public:
    /// A fresh player, one in the middle of the lessons, one with something in every screen, and that one on the
    /// first stage's ship.
    enum class Account { Fresh, MidTutorial, Advanced, OnEarth };
    static std::string nameOf(Account account);

    /// With `mangled`, answers lose, null and retype fields instead of being delayed, lost and retried.
    Monkey(std::uint64_t seed, Account account, bool mangled);

    /// TALVESSA_MONKEY_SEED_OFFSET moves every seed, for runs beyond the usual ones.
    static std::uint64_t withOffset(std::uint64_t seed);
    /// The number in the variable, or `usual` without it.
    static int fromEnvironment(const char* variable, int usual);

    /// Gives the guid of the account, empty for the fresh one.
    std::string prepareAccount();
    /// Plays from the start button with the prepared account.
    void begin();
    /// One action of a player, with one of the server's outcomes.
    void act();
    /// Fails when the game has had nothing to tap, or has shown its busy sign, for too long.
    void checkNotStuck();
    /// A damaged answer may have left a token or guid that the server refuses: the login's alert is allowed then, but
    /// the game must come to its start button or to an alert.
    void relaunchDespiteAlerts();
    /// Answers that were meddled with before the meddling stopped may still be under way, and fail when they come:
    /// each alert is answered, and the question whether to end is declined, until the queue rests. False when the game
    /// can only end.
    bool retryUntilSettled();

    /// What the action under way does, for failures to name.
    std::string doing;
    int actions = 0;
    int launches = 0;
    /// The named ways begun.
    int waysTaken = 0;

protected:
    /// Called just after a relaunch that met no meddling.
    virtual void cameBackCleanly() {}

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    Point anyPoint();
    /// The named things that a finger can reach now.
    std::vector<Point> reachable();
    void meddle();
    /// Drops, nulls or retypes one member or item somewhere in the answer.
    static void mangle(platform::Value& answer, std::uint64_t damage);
    /// Presses the buttons of one of the ways that begin on this screen, as far as they come; with none, goes back.
    void takeAWay();
    void quitAndComeBack();

    std::uint64_t seed;
    Account account;
    bool mangled;
    std::mt19937_64 random;
    bool alertSinceLaunch = false;
    double lastReachable = 0;
    double lastIdle = 0;
};

} // namespace support
