#pragma once

#include "server/Call.h"

/// What a player owns. Taking more than is there refuses the call.
namespace server::holdings {

/// The codes that the client knows a recipe's state by.
enum RecipeStatus { NO_RECIPE, LOCKED, ON_SALE, OWNED };

int count(const Counts& counts, int id);
void add(Counts& counts, int id, int pieces);
void take(Counts& counts, int id, int pieces);
void payCoins(Player& player, int coins);
void payGems(Player& player, int gems);

/// Into the item box and the picture book.
void addItem(Player& player, int id, int pieces, bool star = false);
void grant(Player& player, const Reward& reward);
/// Puts one item or card from the rucksack into the item box.
void bringHome(const Master& master, Player& player, int id);

int salePrice(const Master& master, int itemId, bool star);
RecipeStatus recipeStatus(const Master& master, const Player& player, int recipeId);

/// The rows in which the client reads holdings: one for each id, or one for each slot of a rucksack.
Value rows(const Counts& counts, const char* idKey);
Value slotRows(const std::vector<int>& slots, const char* idKey);

/// Whether the bonus that was last taken at `taken[id]` is there again.
bool isBonusReady(const Call& call, const std::map<int, Time>& taken, int id);
/// Grants that bonus and gives the answer that shows it. One that is not ready gives and shows nothing.
Value takeBonus(Call& call, std::map<int, Time>& taken, int id);

} // namespace server::holdings
