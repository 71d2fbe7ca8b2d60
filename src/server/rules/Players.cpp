/*
 * Builds the starting state of real accounts and of computer players, and tells where on a stage a
 * player is seen. Both kinds begin in makePlayer. A computer player then gets its finds, levels
 * and trip from the master data, and its position is worked out from the time instead of being
 * stored.
 */
#include "server/rules/Players.h"

#include "server/Storage.h"
#include "server/rules/Story.h"

namespace server::players {

namespace {

constexpr int COMPUTER_REST_SECONDS = 600;

Player makePlayer(const Master& master, int id, std::string name) {
    Player player;
    player.id = id;
    player.name = std::move(name);
    player.stamina = master.rules.maxStamina;
    player.itemSlots = master.rules.startItemSlots;
    player.cardSlots = master.rules.startCardSlots;
    return player;
}

} // namespace

Player makeAccount(const Master& master, int id, std::string guid, Time now) {
    Player player = makePlayer(master, id, master.rules.startName);
    player.guid = std::move(guid);
    player.staminaSince = now;
    for (const auto& [computerId, computer] : master.computerPlayers) {
        if (computer.isFriend) {
            player.friends.insert(computerId);
        }
    }
    return player;
}

Player makeComputer(const Master& master, const Master::ComputerPlayer& source) {
    Player player = makePlayer(master, source.id, source.name);
    player.progress = story::TUTORIAL_OVER;
    player.coins = source.coins;
    // Takes the first items in id order until the wanted number is found. The master data must
    // hold at least that many, as the loop has no other end.
    for (auto item = master.items.begin(); std::ssize(player.found) < source.items; ++item) {
        player.found.insert(item->first);
    }
    for (int number = 1; number <= source.symbols; ++number) {
        player.found.insert(symbolId(number));
    }
    // This raises the levels from the symbols found, so it has to follow the loop above.
    story::resume(master, player);
    if (source.stage != 0) {
        player.trip = Trip{.stage = source.stage};
        for (const int id : source.rucksack) {
            (master.cards.contains(id) ? player.trip->cards : player.trip->items).push_back(id);
        }
    }
    return player;
}

int nodeOf(const Master& master, const Player& player, Time now) {
    if (!player.isComputer()) {
        return player.trip->node;
    }
    // From here on, and for real players above, the player must have a trip.
    const auto& places = master.stages.at(player.trip->stage).items;
    // The division drops the remainder, so the seed and the place hold for 600 seconds: 1199 / 600
    // and 600 / 600 both give 1. The factor keeps the seeds of neighbouring periods apart for ids
    // below it.
    Random whim(now / COMPUTER_REST_SECONDS * Storage::FIRST_ACCOUNT_ID + player.id);
    return std::next(places.begin(), whim.below(places.size()))->first;
}

std::vector<int> symbolsOf(const Player& player) {
    return {player.found.lower_bound(symbolId(1)), player.found.upper_bound(symbolId(SYMBOL_COUNT))};
}

} // namespace server::players
