/*
 * Picks the quests that a player sees and decides whether each is cleared or can be delivered.
 * ofKind filters the master data, then events sorts the result and dailies draws from it. Clearing
 * is stored only as a time per quest, and quests reopen because that time is compared with the
 * present day or week.
 */
#include "server/rules/Quests.h"

#include "server/rules/Calendar.h"
#include "server/rules/Holdings.h"
#include "server/rules/Story.h"

#include <algorithm>

namespace server::quests {

using Kind = Master::Quest::Kind;

namespace {

// Tutorial quests are open within a span of progress, both ends included, and the other kinds from
// an area level upwards.
std::vector<const Master::Quest*> ofKind(const Master& master, const Player& player, Kind kind) {
    std::vector<const Master::Quest*> listed;
    for (const auto& [id, quest] : master.quests) {
        const bool open = kind == Kind::Tutorial
                              ? player.progress >= quest.progress.least && player.progress <= quest.progress.most
                              : player.areaLevel >= quest.level;
        if (quest.kind == kind && open) {
            listed.push_back(&quest);
        }
    }
    return listed;
}

} // namespace

std::vector<const Master::Quest*> events(const Master& master, const Player& player) {
    auto listed = ofKind(master, player, story::hasFinishedTutorial(player) ? Kind::Event : Kind::Tutorial);
    // The highest level comes first, and quests of equal level stay in id order.
    std::ranges::stable_sort(listed, std::greater(), &Master::Quest::level);
    return listed;
}

std::vector<const Master::Quest*> dailies(const Master& master, const Player& player, Time now) {
    std::vector<const Master::Quest*> pool = ofKind(master, player, Kind::Daily);
    std::vector<const Master::Quest*> drawn;
    // The day and the player are the seed, so the draw need not be stored.
    Random lots(static_cast<std::uint64_t>(calendar::day(now)) << 32 | player.id);
    // Each drawn quest leaves the pool, so none comes twice, and a small pool gives fewer than
    // dailyQuests. The same seed and pool give the same list in the same order.
    while (!pool.empty() && std::ssize(drawn) < master.rules.dailyQuests) {
        const auto chosen = pool.begin() + lots.below(pool.size());
        drawn.push_back(*chosen);
        pool.erase(chosen);
    }
    return drawn;
}

bool isCleared(const Master::Quest& quest, const Player& player, Time now) {
    if (!player.questsCleared.contains(quest.id)) {
        return false;
    }
    // A daily quest cleared just before midnight is open again just after it. A tutorial quest
    // stays cleared for good.
    const auto period = quest.kind == Kind::Daily ? calendar::day : calendar::week;
    return quest.kind == Kind::Tutorial || period(player.questsCleared.at(quest.id)) == period(now);
}

bool canDeliver(const Master::Quest& quest, const Player& player, Time now) {
    // Star items also serve a normal quest: 2 normal and 1 star fulfil a wish for 3. A star quest
    // counts star items alone.
    const int normal = quest.star ? 0 : holdings::count(player.items, quest.wants.id);
    return !isCleared(quest, player, now) &&
           normal + holdings::count(player.starItems, quest.wants.id) >= quest.wants.count;
}

int secondsLeft(const Master::Quest& quest, Time now) {
    return quest.kind == Kind::Daily ? calendar::secondsLeftOfDay(now) : calendar::secondsLeftOfWeek(now);
}

} // namespace server::quests
