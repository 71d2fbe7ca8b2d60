#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

/// Seconds since the Unix epoch.
using Time = std::int64_t;
/// Pieces by id. An id of which none is held has no entry.
using Counts = std::map<int, int>;

/// Where every trip begins.
constexpr int SHIP_NODE = 1;

/// A stay on one of the stages on Earth.
struct Trip {
    int stage = 1;
    int node = SHIP_NODE;
    /// The rucksack: one id for every slot in use. Finds may overfill it; the player then chooses what to dump.
    std::vector<int> items;
    std::vector<int> cards;
    /// A search has been paid for and has not given its finds yet.
    bool searching = false;
    /// The friends who have given a present on this trip.
    std::set<int> presentsFrom;
    /// When the player last acted on the stage. Enemies rob one who stays away for long; 0 counts as just now.
    Time lastSeen = 0;

    bool operator==(const Trip&) const = default;
};

struct Mail {
    int id = 0;
    std::string title;
    std::string text;
    /// The mail of the master data whose gifts this one carries, or 0.
    int rewardId = 0;
    bool opened = false;
    Time sent = 0;

    bool operator==(const Mail&) const = default;
};

/// All that the server knows of one player.
struct Player {
    int id = 0;
    /// Empty for a computer player.
    std::string guid;
    std::string name;

    /// The id that the tutorial or the story saved last.
    int progress = 1;
    /// Stages 1 to this one are open.
    int areaLevel = 1;
    int planetLevel = 1;
    bool sawEnding = false;

    int coins = 0;
    int gems = 0;
    /// As of `staminaSince`; a point comes back for every full minute after that.
    int stamina = 0;
    Time staminaSince = 0;
    Time loginTime = 0;
    /// The time by which the client has set its clock; 0 from a login until the first status.
    Time clockAnchor = 0;
    int barrierCharges = 0;
    int itemSlots = 0;
    int cardSlots = 0;

    /// The item box.
    Counts items;
    Counts starItems;
    Counts cards;
    Counts tools;
    std::set<int> recipes;
    /// Every item that has ever been in the item box, star symbols included.
    std::set<int> found;

    /// Lifetime counts, which open the hidden recipes.
    int successes = 0;
    int bigSuccesses = 0;
    int searches = 0;

    std::optional<Trip> trip;
    /// By recipe, the wheels that cards have reshaped and that have not been spun yet.
    std::map<int, std::vector<int>> wheels;

    /// Oldest first.
    std::vector<Mail> mails;
    /// The mails of the master data that have been sent.
    std::set<int> mailsSent;
    /// When each quest was last cleared.
    std::map<int, Time> questsCleared;
    /// When the once-a-day drink was last bought.
    Time drinkBought = 0;
    /// When the bonus of each symbol's star, and of each friend's home, was last taken.
    std::map<int, Time> starBonusTaken;
    std::map<int, Time> homeBonusTaken;

    std::set<int> friends;
    /// The players who have asked to be friends. A request's id is its sender's.
    std::set<int> requests;

    bool isComputer() const { return guid.empty(); }
    bool operator==(const Player&) const = default;
};

} // namespace server
