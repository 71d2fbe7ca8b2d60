/*
 * Lists the quests open to a player and settles deliveries for them. Daily and event quests differ
 * in where the list comes from and in the name of the id field, so both kinds share the row
 * builder and the delivery routine. The list is built afresh for each call, and a delivery is
 * looked up in that list alone, so a quest that has dropped out since the client last saw it is
 * refused.
 */
#include "server/rules/Holdings.h"
#include "server/rules/Quests.h"
#include "server/rules/Story.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {

namespace {

using QuestList = std::vector<const Master::Quest*>;

Value rewardFields(const Reward& reward) {
    return Value::record(
        {{"rewardType", static_cast<int>(reward.type)}, {"rewardNum", reward.count}, {"rewardItemId", reward.id}});
}

Value questRows(const Call& call, const QuestList& listed, const char* idKey) {
    return Value::listOf(listed, [&](const Master::Quest* quest) {
        return rewardFields(quest->gives)
            .merge(Value::record({{idKey, quest->id},
                                  {"deliveryItemId", quest->wants.id},
                                  {"deliveryNum", quest->wants.count},
                                  {"deliveryIsStar", quest->star ? 1 : 0},
                                  {"alreadyClear", quests::isCleared(*quest, call.player, call.now)},
                                  {"isDelivery", quests::canDeliver(*quest, call.player, call.now)},
                                  {"p_haveItemNum", holdings::count(call.player.items, quest->wants.id)},
                                  {"p_haveItemStarNum", holdings::count(call.player.starItems, quest->wants.id)},
                                  {"endTime", quests::secondsLeft(*quest, call.now)}}));
    });
}

Value deliver(Call& call, const QuestList& listed) {
    Player& player = call.player;
    const auto found = std::ranges::find(listed, call.parameters.number(0), &Master::Quest::id);
    require(found != listed.end(), "このクエストは受付を終了しました。");
    // The list holds pointers, so the iterator is dereferenced twice to reach the quest.
    const Master::Quest& quest = **found;
    // A star quest allows 0 normal pieces, so all must be star grade. Otherwise the grades may be
    // mixed: for 3 wanted pieces, 2 normal and 1 star pass, while 2 and 2 fail the sum check
    // below.
    const int normal = call.parameters.number(1, 0, quest.star ? 0 : quest.wants.count);
    const int star = call.parameters.number(2, 0, quest.wants.count);
    require(normal + star == quest.wants.count, "納品する数がちがいます。");
    require(!quests::isCleared(quest, player, call.now), "このクエストはクリア済みです。");

    holdings::take(player.items, quest.wants.id, normal);
    holdings::take(player.starItems, quest.wants.id, star);
    holdings::grant(player, quest.gives);
    // Star grade that nobody asked for earns a bonus, but the client takes a new coin balance only with a coin reward.
    const bool paysBonus = !quest.star && quest.gives.type == RewardType::Coins;
    // Each star piece earns the normal grade's sale price: 2 star pieces of an item that sells for
    // 50 give 100 coins on top of the reward.
    const int bonus = paysBonus ? star * holdings::salePrice(call.master, quest.wants.id, false) : 0;
    holdings::grant(player, {RewardType::Coins, 0, bonus});
    // Stores the time rather than a flag; the check for a cleared quest is given the current time
    // as well.
    player.questsCleared[quest.id] = call.now;
    if (quest.id == story::FIRST_QUEST) {
        story::reach(player, story::FIRST_QUEST_CLEARED);
    }
    // The balances are read after both grants, so they already include the reward and the bonus.
    return rewardFields(quest.gives)
        .set("money", player.coins)
        .set("kakin_stone", player.gems)
        .set("bonusMoney", bonus);
}

Value getQuestList(Call& call) {
    const QuestList listed = quests::dailies(call.master, call.player, call.now);
    return Value::record({{"dailyquest", questRows(call, listed, "quest_id")}});
}

Value getEventQuest(Call& call) {
    return Value::record({{"eventQuest", questRows(call, quests::events(call.master, call.player), "eventQuestId")}});
}

Value questClear(Call& call) {
    return deliver(call, quests::dailies(call.master, call.player, call.now));
}

Value eventQuestClear(Call& call) {
    return deliver(call, quests::events(call.master, call.player));
}

constexpr Method METHODS[] = {
    {"AMFQuestService.getQuestList", getQuestList},
    {"AMFQuestService.getEventQuest", getEventQuest},
    {"AMFQuestService.questClear", questClear},
    {"AMFQuestService.eventQuestClear", eventQuestClear},
};

} // namespace

std::span<const Method> questService() {
    return METHODS;
}

} // namespace server
