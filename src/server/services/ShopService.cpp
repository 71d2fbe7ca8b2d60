/*
 * Sells tools and cards for gems. Both purchases look up the goods, bound the count and end in the
 * same step, which takes the payment before it adds to the stock and answers with the gems left.
 * Some tools must pass a further limit before that.
 */
#include "server/rules/Calendar.h"
#include "server/rules/Holdings.h"
#include "server/services/Services.h"

namespace server {

namespace {

constexpr int MAX_TOOLS_AT_ONCE = 99;
constexpr int MAX_CARDS_AT_ONCE = 999;

Value sell(Player& player, const Master::Goods& goods, Counts& stock, int count) {
    holdings::payGems(player, goods.price * count);
    holdings::add(stock, goods.id, count);
    return Value::record({{"kakinStone", player.gems}});
}

Value buyTool(Call& call) {
    Player& player = call.player;
    const Master::Rules& rules = call.master.rules;
    const Master::Goods& tool = known(call.master.tools, call.parameters.number(0));
    const int count = call.parameters.number(1, 1, MAX_TOOLS_AT_ONCE);
    if (tool.id == TOOL_KAIHUKUA) {
        // Compares day numbers, not hours passed: a new purchase is possible as soon as the day
        // changes.
        require(count == 1 && calendar::day(player.drinkBought) != calendar::day(call.now),
                "１日に１本しか買えません。");
        player.drinkBought = call.now;
    } else if (tool.id == TOOL_TRUNKITEM || tool.id == TOOL_TRUNKCARD) {
        // Room is measured in slots, not expansions: if 10 slots are left and an expansion adds 5,
        // a count of 2 passes and 3 is refused.
        const int room =
            tool.id == TOOL_TRUNKITEM ? rules.maxItemSlots - player.itemSlots : rules.maxCardSlots - player.cardSlots;
        require(count * SLOTS_PER_EXPANSION <= room, "これ以上は拡張できません。");
    }
    return sell(player, tool, player.tools, count);
}

Value buyCard(Call& call) {
    const Master::Card& card = known(call.master.cards, call.parameters.number(0));
    return sell(call.player, card, call.player.cards, call.parameters.number(1, 1, MAX_CARDS_AT_ONCE));
}

constexpr Method METHODS[] = {
    {"AMFShopService.buyTool", buyTool},
    {"AMFShopService.buyCard", buyCard},
};

} // namespace

std::span<const Method> shopService() {
    return METHODS;
}

} // namespace server
