/*
 * Changes and reads what a player owns, and works out sale prices, recipe states and timed
 * bonuses. Gains go through grant, which passes each reward type to the balance, count map or set
 * that holds it, while the pay functions and take check the stock before they lower it. The count
 * maps keep no entry for an id that has run out, and balances and piece counts stop at
 * MAX_BALANCE. The row functions turn the same maps into answers for the client.
 */
#include "server/rules/Holdings.h"

#include "server/rules/Story.h"

#include <algorithm>

namespace server::holdings {

namespace {

/// As much as the header has room for.
constexpr int MAX_BALANCE = 9'999'999;

// The sum is made in 64 bits, so a large amount is cut to MAX_BALANCE instead of overflowing an
// int first.
void raise(int& balance, int amount) {
    balance = static_cast<int>(std::min<std::int64_t>(MAX_BALANCE, std::int64_t{balance} + amount));
}

Value row(const char* idKey, int id, int pieces) {
    return Value::record({{idKey, id}, {"hold", pieces}});
}

} // namespace

int count(const Counts& counts, int id) {
    return counts.contains(id) ? counts.at(id) : 0;
}

void add(Counts& counts, int id, int pieces) {
    // Zero and negative amounts do nothing and leave no empty entry. story::supplyLesson counts on
    // this when it passes a shortage that has come out negative.
    if (pieces > 0) {
        raise(counts[id], pieces);
    }
}

void take(Counts& counts, int id, int pieces) {
    require(count(counts, id) >= pieces, "持っている数が足りません。");
    // The emptied entry is erased. This also clears the one that counts[id] creates when zero
    // pieces of an unheld id are taken.
    if ((counts[id] -= pieces) == 0) {
        counts.erase(id);
    }
}

void payCoins(Player& player, int coins) {
    require(player.coins >= coins, "マメーが足りません。");
    player.coins -= coins;
}

void payGems(Player& player, int gems) {
    require(player.gems >= gems, "スピカが足りません。");
    player.gems -= gems;
}

void addItem(Player& player, int id, int pieces, bool star) {
    add(star ? player.starItems : player.items, id, pieces);
    // The id is marked as found even when add ignores the amount, and it stays found after the
    // last piece is gone.
    player.found.insert(id);
}

void grant(Player& player, const Reward& reward) {
    switch (reward.type) {
    case RewardType::Coins:
        raise(player.coins, reward.count);
        break;
    case RewardType::Gems:
        raise(player.gems, reward.count);
        break;
    case RewardType::Item:
        addItem(player, reward.id, reward.count);
        break;
    case RewardType::Tool:
        add(player.tools, reward.id, reward.count);
        break;
    case RewardType::Card:
        add(player.cards, reward.id, reward.count);
        break;
    case RewardType::Recipe:
        player.recipes.insert(reward.id);
        break;
    }
}

void bringHome(const Master& master, Player& player, int id) {
    grant(player, {master.cards.contains(id) ? RewardType::Card : RewardType::Item, id, 1});
}

int salePrice(const Master& master, int itemId, bool star) {
    return master.items.at(itemId).price * (star ? master.rules.starPrice : 1);
}

RecipeStatus recipeStatus(const Master& master, const Player& player, int recipeId) {
    if (!master.recipes.contains(recipeId)) {
        return NO_RECIPE;
    }
    if (player.recipes.contains(recipeId)) {
        return OWNED;
    }
    // The towns open only after the tutorial, whose lessons need their recipes at the top of the laboratory's list.
    const Master::Recipe& recipe = master.recipes.at(recipeId);
    // Stage 0 means that a recipe never goes on sale, though it can still be granted. For the
    // others each condition must hold at once, and an empty `after` list counts as fulfilled.
    const bool onSale = story::hasFinishedTutorial(player) && recipe.stage != 0 && recipe.stage <= player.areaLevel &&
                        std::ranges::all_of(recipe.after, [&](int id) { return player.found.contains(id); }) &&
                        player.successes >= recipe.successes && player.bigSuccesses >= recipe.bigSuccesses &&
                        player.searches >= recipe.searches;
    return onSale ? ON_SALE : LOCKED;
}

Value rows(const Counts& counts, const char* idKey) {
    Value list = Value::list();
    for (const auto& [id, pieces] : counts) {
        if (pieces > 0) {
            list.push(row(idKey, id, pieces));
        }
    }
    return list;
}

Value slotRows(const std::vector<int>& slots, const char* idKey) {
    return Value::listOf(slots, [&](int id) { return row(idKey, id, 1); });
}

// An id without an entry has never been taken and is ready at once. Otherwise the wait has to be
// over to the second.
bool isBonusReady(const Call& call, const std::map<int, Time>& taken, int id) {
    return !taken.contains(id) || call.now >= taken.at(id) + call.master.rules.bonusSeconds;
}

Value takeBonus(Call& call, std::map<int, Time>& taken, int id) {
    Value answer = Value::record({{"type", 0}, {"num", 0}});
    if (isBonusReady(call, taken, id)) {
        const Master::Rules& rules = call.master.rules;
        // With a bonusGemsPercent of 30, the draws 0 to 29 give gems and 30 to 99 give coins.
        const Reward bonus = call.random.below(100) < rules.bonusGemsPercent
                                 ? Reward{RewardType::Gems, 0, call.random.within(rules.bonusGems)}
                                 : Reward{RewardType::Coins, 0, call.random.within(rules.bonusCoins)};
        grant(call.player, bonus);
        taken[id] = call.now;
        answer.set("type", static_cast<int>(bonus.type)).set("num", bonus.count);
    }
    // The balances are read after the grant, and they are sent even when no bonus was ready.
    return answer.set("money", call.player.coins).set("kakinStone", call.player.gems);
}

} // namespace server::holdings
