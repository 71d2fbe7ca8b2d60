/*
 * Runs a trip: walking the stage map, searching nodes, thefts by enemies, tools, town shops, gifts
 * from friends and the way home. The methods share the trip stored with the player, whose item and
 * card slots fill through searches and gifts and empty through theft, dumping and delivery. A
 * search spans two calls on the same node, joined by the trip's searching flag, which a new walk
 * or a warp clears. Returning moves the whole rucksack into the player's holdings, while retiring
 * drops the trip with all that is in it.
 */
#include "platform/base/Json.h"
#include "server/rules/Holdings.h"
#include "server/rules/Players.h"
#include "server/rules/Stamina.h"
#include "server/rules/Story.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {

namespace {

constexpr size_t MAX_ROUTE = 1000;
constexpr int MAX_ENEMIES = 10;
// Bounds both the figures that syncData asks for and the player ids that getNodeDetail accepts.
constexpr int MAX_NEIGHBOURS = 5;
constexpr size_t MAX_DUMP = 120;
constexpr size_t MAX_DELIVERY = 3;
constexpr int MAX_TOOLS_AT_ONCE = 99;
/// An enemy is put down at least so many hops before it would reach the player.
constexpr size_t HEAD_START = 8;

const Master::Stage& stageOf(const Call& call) {
    return call.master.stages.at(call.trip().stage);
}

// An id that is not a card's counts as an item's, so the two kinds must not share ids. The result
// refers to the trip's own list, and changes to it are changes to the rucksack.
std::vector<int>& slotsFor(const Call& call, int id) {
    return call.master.cards.contains(id) ? call.trip().cards : call.trip().items;
}

void takeSlot(std::vector<int>& slots, int id) {
    // Takes out one slot only: removing 3 from 3, 5, 3 leaves 5, 3.
    const auto slot = std::ranges::find(slots, id);
    require(slot != slots.end(), "リュックに入っていません。");
    slots.erase(slot);
}

// Turns slots into counts by id: 3, 5, 3 becomes two of 3 and one of 5.
Counts tally(const std::vector<int>& slots) {
    Counts counts;
    for (const int id : slots) {
        ++counts[id];
    }
    return counts;
}

Value rucksackFields(const Player& player) {
    // A player without a trip gets an empty one here, so the answer has two empty lists instead of
    // failing. That matters for playerDetails, where the other player may have gone home.
    const Trip trip = player.trip.value_or(Trip());
    return Value::record({{"itemTrunkList", holdings::slotRows(trip.items, "item_id")},
                          {"cardTrunkList", holdings::slotRows(trip.cards, "card_id")}});
}

Value staminaFields(const Call& call) {
    return Value::record({{"stamina_now", call.player.stamina},
                          {"nextRecoveryStaminaSec", stamina::secondsToNextPoint(call.player, call.now)}});
}

/// What a town has left for the player. Locked recipes stay listed, as an empty list means sold out.
Value shopOf(const Call& call, const std::vector<int>& recipes) {
    Value rows = Value::list();
    for (const int id : recipes) {
        if (const int status = holdings::recipeStatus(call.master, call.player, id); status != holdings::OWNED) {
            rows.push(Value::record({{"id", id}, {"status", status}}));
        }
    }
    return Value::record({{"recipeList", rows}});
}

/// What can be found on a node; nothing if it cannot be searched.
std::vector<int> yieldOf(const Call& call, int node) {
    const Master::Stage& stage = stageOf(call);
    // Cards take precedence: a node found in both tables yields its cards. searchEnd decides
    // between cards and items by the same test.
    const auto& table = stage.cards.contains(node) ? stage.cards : stage.items;
    // A copy, so that removing the withheld ids below leaves the master data alone.
    std::vector<int> ids = table.contains(node) ? table.at(node) : std::vector<int>();
    if (!story::hasFinishedTutorial(call.player)) {
        std::erase_if(ids, [&](int id) { return std::ranges::count(call.master.tutorial.withheld, id) > 0; });
    }
    return ids;
}

std::vector<int> drawFinds(Call& call, const std::vector<int>& yield, Range pieces) {
    std::vector<int> lots;
    for (const int id : yield) {
        // Puts an id in once for each point of its rarity's weight. With weights 5 and 1, two ids
        // of those rarities fill 5 and 1 of 6 lots. Rarity counts from 1 and the table from 0,
        // hence the subtraction.
        lots.insert(lots.end(), call.master.rules.findWeights.at(call.master.goods(id).rarity - 1), id);
    }
    // No lots means no finds, which also keeps the draw below from asking for a number below 0.
    // Lots are not used up, so the same id can be found several times.
    std::vector<int> finds(lots.empty() ? 0 : call.random.within(pieces));
    std::ranges::generate(finds, [&] { return lots[call.random.below(lots.size())]; });
    return finds;
}

/// What enemies have taken.
struct Loss {
    std::vector<int> items;
    std::vector<int> cards;

    // Both lists are sent even when nothing was taken.
    Value fields() const {
        return Value::record({{"removeItem", holdings::slotRows(items, "item_id")},
                              {"removeCard", holdings::slotRows(cards, "card_id")}});
    }
};

// Takes a random number of things, one by one, from items and cards in a single pool. Each slot is
// a lot of its own, so an id held three times is in the pool three times. The pool is rebuilt for
// each theft because the one before has shortened the rucksack, and the loop ends early once that
// is empty.
void rob(Call& call, Loss& loss) {
    Trip& trip = call.trip();
    for (int left = call.random.within(call.master.rules.steals); left > 0; --left) {
        std::vector<int> all = trip.items;
        all.insert(all.end(), trip.cards.begin(), trip.cards.end());
        if (all.empty()) {
            return;
        }
        const int id = all[call.random.below(all.size())];
        takeSlot(slotsFor(call, id), id);
        (call.master.cards.contains(id) ? loss.cards : loss.items).push_back(id);
    }
}

/// The raids on a player who left the game away from the ship.
Value raidsWhileAway(Call& call) {
    Player& player = call.player;
    const Master::Rules& rules = call.master.rules;
    // A lastSeen of 0 means that no time was recorded; without that test the absence would be
    // counted from time zero and bring the full number of raids.
    const bool exposed = player.trip && player.trip->lastSeen != 0 && player.trip->node != SHIP_NODE &&
                         story::hasFinishedTutorial(player);
    const Time away = exposed ? call.now - player.trip->lastSeen : 0;
    // Only full intervals count: at 600 seconds a raid, 1500 seconds away make 2 raids. The clamp
    // comes before the cast, so a very long absence is cut to the limit while it is still a Time.
    const int raids = static_cast<int>(std::clamp<Time>(away / rules.awaySeconds, 0, rules.awayRaids));
    const int blocked = std::min(raids, player.barrierCharges);
    player.barrierCharges -= blocked;
    Loss loss;
    // Charges absorb the first raids, one each. With 3 raids and 2 charges the loop starts at 2
    // and the player is robbed once.
    for (int raid = blocked; raid < raids; ++raid) {
        rob(call, loss);
    }
    Value answer = loss.fields();
    // The barrier fields are present only if a charge was used up.
    if (blocked > 0) {
        answer.set("consumeBarrierNum", blocked).set("barrierNum", player.barrierCharges);
    }
    return answer;
}

int enemyStart(Call& call, const std::vector<int>& route) {
    // The route is treated as a loop whose last entry closes it, so that entry is not a place of
    // its own and positions wrap at this length. The route must not be empty, or the subtraction
    // would wrap around.
    const size_t length = route.size() - 1;
    std::vector<int> starts;
    for (size_t place = 0; place < length; ++place) {
        // The client resumes a route where the node first occurs in it.
        bool fits = std::ranges::find(route, route[place]) == route.begin() + static_cast<int>(place);
        // Checks the starting node and the next 8, wrapping at the end: on a loop of 12 places,
        // place 10 looks at 10, 11 and 0 to 6. One hit on the player's node rules the place out.
        for (size_t hop = 0; hop <= HEAD_START; ++hop) {
            fits = fits && route[(place + hop) % length] != call.trip().node;
        }
        if (fits) {
            starts.push_back(route[place]);
        }
    }
    // A loop of 9 places or fewer that passes the player's node has no fitting start, as each
    // check covers all of it. The enemy then begins at the front of the route.
    return starts.empty() ? route.front() : starts[call.random.below(starts.size())];
}

Value init(Call& call) {
    // Comes before the tutorial may move the player below, so the raids are judged by the node
    // where the player left off.
    Value answer = raidsWhileAway(call);
    Trip& trip = call.trip();
    if (story::isOnFirstTrip(call.player)) {
        // The script resumes by the saved progress, which may be ahead of the walk or behind it.
        const bool walkedOut = call.player.progress >= story::WALKED_OUT && call.player.progress < story::BACK_AT_SHIP;
        trip.node = walkedOut ? call.master.tutorial.node : SHIP_NODE;
    }
    const Master::Stage& stage = stageOf(call);
    Value soldOut = Value::list();
    for (const auto& [node, recipes] : stage.towns) {
        // A town counts as sold out once the player owns all its recipes; a locked one keeps it
        // off this list.
        if (shopOf(call, recipes)["recipeList"].size() == 0) {
            soldOut.push(node);
        }
    }
    Value enemies = Value::list();
    for (const std::vector<int>& route : stage.map.get_enemyRoutes()) {
        // Ids count from 1, because the size is read before the push. The route travels as JSON
        // text inside the field, not as a nested list.
        enemies.push(Value::record({{"id", enemies.size() + 1},
                                    {"type", 1},
                                    {"node", enemyStart(call, route)},
                                    {"route", platform::json::write(Value::listOf(route))}}));
    }
    return answer.merge(Value::record(
        {{"my_node", trip.node}, {"cur_time", call.now}, {"completeRecipeNodes", soldOut}, {"ai_nodes", enemies}}));
}

Value syncData(Call& call) {
    const int stage = call.trip().stage;
    std::vector<Player> others;
    // On the first trip the list stays empty, so no other players appear on the field.
    if (!story::isOnFirstTrip(call.player)) {
        others = call.storage.onStage(stage, call.player.id, MAX_NEIGHBOURS);
    }
    // A place in the list is a figure on the field, so it should not change hands between answers.
    std::ranges::sort(others, {}, &Player::id);
    const Value figures = Value::listOf(others, [&](const Player& other) {
        return Value::record({{"id", other.id},
                              {"node", players::nodeOf(call.master, other, call.now)},
                              {"name", other.name},
                              {"isFriend", call.player.friends.contains(other.id)}});
    });
    call.player.clockAnchor = call.now;
    return staminaFields(call).set("cur_time", call.now).set("friend_nodes", figures);
}

/// The walk is paid for and done here; the client plays it out afterwards.
Value moveStart(Call& call) {
    Trip& trip = call.trip();
    const StageMap& map = stageOf(call).map;
    // Only the form of this list is checked; its contents are dropped and have no effect on the
    // walk.
    call.parameters.ids(0, MAX_ROUTE);
    const std::vector<int> route = call.parameters.ids(1, MAX_ROUTE);
    constexpr const char* BROKEN_ROUTE = "その道は通れません。";
    // The test for an empty route has to come first, as back() and front() need an element.
    require(!route.empty() && map.isStop(route.back()), BROKEN_ROUTE);
    require(route.front() == trip.node || story::isOnFirstTrip(call.player), BROKEN_ROUTE);
    int steps = 0;
    for (size_t place = 1; place < route.size(); ++place) {
        require(map.areLinked(route[place - 1], route[place]), BROKEN_ROUTE);
        // Only stops cost stamina, and the start is not counted. A route from one stop through two
        // plain nodes to the next stop is one step, and a route of a single node is free.
        steps += map.isStop(route[place]) ? 1 : 0;
    }
    stamina::spend(call.master, call.player, steps * call.master.rules.stepStamina, call.now);
    // The trip changes only after the route checks and the payment. Clearing the flag means that a
    // search begun on the old node cannot be finished on the new one.
    trip.node = route.back();
    trip.searching = false;
    return {};
}

/// Also comes without a walk: on every arrival, and when the tutorial puts the player back on its node.
Value moveEnd(Call& call) {
    Trip& trip = call.trip();
    const Master::Stage& stage = stageOf(call);
    const int node = call.parameters.number(0);
    // moveStart has already set the node, so normally this only confirms it. On the first trip any
    // stop is accepted, and the assignment below then really moves the player.
    require(node == trip.node || (story::isOnFirstTrip(call.player) && stage.map.isStop(node)), BAD_REQUEST);
    trip.node = node;
    Value answer = Value::record({{"event_type", static_cast<int>(stage.map.get_nodes().at(node).kind)}});
    if (stage.towns.contains(node)) {
        answer.set("shop_list", shopOf(call, stage.towns.at(node)));
    }
    return answer;
}

Value searchStart(Call& call) {
    Trip& trip = call.trip();
    const Master::Stage& stage = stageOf(call);
    require(stage.items.contains(trip.node) || stage.cards.contains(trip.node), "ここは探索できません。");
    // Stamina is paid at the start, so a search broken off by walking away is not refunded.
    stamina::spend(call.master, call.player, call.master.rules.searchStamina, call.now);
    trip.searching = true;
    return staminaFields(call);
}

Value searchEnd(Call& call) {
    Trip& trip = call.trip();
    // The flag is cleared right after this check, so one paid start gives one draw and a repeated
    // end is refused.
    require(call.parameters.number(0) == trip.node && trip.searching, BAD_REQUEST);
    trip.searching = false;
    ++call.player.searches;

    const Master::Rules& rules = call.master.rules;
    const bool cards = stageOf(call).cards.contains(trip.node);
    // The tutorial's node gives fixed finds on the first trip, with no random draw; elsewhere the
    // kind of node sets how many pieces are drawn.
    const std::vector<int> finds =
        story::isOnFirstTrip(call.player) && trip.node == call.master.tutorial.node
            ? call.master.tutorial.finds
            : drawFinds(call, yieldOf(call, trip.node), cards ? rules.cardFinds : rules.itemFinds);
    for (const int id : finds) {
        slotsFor(call, id).push_back(id);
    }
    // Equal finds share a row: 4, 4, 9 gives a row for 4 with num 2 and one for 9 with num 1.
    const Value rows = Value::listOf(tally(finds), [&](const auto& find) {
        return Value::record({{cards ? "cid" : "item_id", find.first},
                              {"num", find.second},
                              {"name", call.master.goods(find.first).name}});
    });
    return Value::record({{"event_type", static_cast<int>(cards ? StageMap::Kind::Card : StageMap::Kind::Item)},
                          {cards ? "successCardData" : "successItemData", rows}});
}

// Enemies walk on the client alone, and go on walking behind the page that ends a trip. So a catch can neither be
// checked nor be refused for coming late.

Value touchAI(Call& call) {
    Player& player = call.player;
    call.parameters.number(0, 0, MAX_ENEMIES - 1);
    // Without a trip no charge is spent, so a touch that arrives after the trip has ended still
    // gets an answer but costs nothing.
    const bool blocked = player.trip && player.barrierCharges > 0;
    player.barrierCharges -= blocked ? 1 : 0;
    return Value::record({{"useBarrier", blocked}, {"barrierNum", player.barrierCharges}});
}

Value attackAI(Call& call) {
    call.parameters.number(0, 0, MAX_ENEMIES - 1);
    Loss loss;
    // A late attack without a trip, or one during the first trip, is answered with an empty loss.
    if (call.player.trip && !story::isOnFirstTrip(call.player)) {
        rob(call, loss);
    }
    return loss.fields();
}

Value getTrunk(Call& call) {
    return rucksackFields(call.player);
}

Value removeTrunk(Call& call) {
    Trip& trip = call.trip();
    // Each listed id removes one slot, so an id listed twice needs two slots. An id that is not in
    // the rucksack makes takeSlot refuse the call.
    for (const int id : call.parameters.ids(0, MAX_DUMP)) {
        takeSlot(trip.items, id);
    }
    for (const int id : call.parameters.ids(1, MAX_DUMP)) {
        takeSlot(trip.cards, id);
    }
    return {};
}

void deliverHome(Call& call) {
    // Reads the third parameter of the useTool call that got here. Items and cards may be mixed,
    // since slotsFor sorts them by id.
    const std::vector<int> ids = call.parameters.ids(2, MAX_DELIVERY);
    require(!ids.empty(), BAD_REQUEST);
    for (const int id : ids) {
        // Has to come before bringing the thing home: this is the check that it is in the rucksack
        // at all.
        takeSlot(slotsFor(call, id), id);
        holdings::bringHome(call.master, call.player, id);
    }
}

Value useTool(Call& call) {
    Player& player = call.player;
    const Master::Rules& rules = call.master.rules;
    const int tool = known(call.master.tools, call.parameters.number(0)).id;
    // Only tools whose effects add up may be used several at a time; the rest are held to a count
    // of 1.
    const bool addsUp = tool == TOOL_BARRIER || tool == TOOL_TRUNKITEM || tool == TOOL_TRUNKCARD;
    const int count = call.parameters.number(1, 1, addsUp ? MAX_TOOLS_AT_ONCE : 1);
    holdings::take(player.tools, tool, count);
    switch (tool) {
    case TOOL_BARRIER:
        player.barrierCharges += count * rules.barrierCharges;
        return Value::record({{"barrierNum", player.barrierCharges}});
    case TOOL_TRUNKITEM:
        // The cap can cut an expansion short: with a limit of 50, 48 slots and 5 more give 50. The
        // tool is used up all the same.
        player.itemSlots = std::min(rules.maxItemSlots, player.itemSlots + count * SLOTS_PER_EXPANSION);
        return Value::record({{"itemTrunkLimit", player.itemSlots}});
    case TOOL_TRUNKCARD:
        player.cardSlots = std::min(rules.maxCardSlots, player.cardSlots + count * SLOTS_PER_EXPANSION);
        return Value::record({{"cardTrunkLimit", player.cardSlots}});
    case TOOL_WARP:
        // A warp also ends a search in progress, as searchEnd would otherwise find the flag still
        // set at the ship.
        call.trip().node = SHIP_NODE;
        call.trip().searching = false;
        return {};
    case TOOL_TAKUHAI:
        deliverHome(call);
        return {};
    default:
        // Catches all known tools without a case above, so a newly added tool refills stamina
        // until it gets its own case.
        player.stamina = rules.maxStamina;
        return {};
    }
}

Value playerDetails(const Call& call, int id) {
    // The pending request is looked up on the other player's side, while friendship and this
    // trip's gifts are looked up on the caller's.
    const Player other = call.other(id);
    return rucksackFields(other).merge(
        Value::record({{"itemTrunkNum", other.itemSlots},
                       {"cardTrunkNum", other.cardSlots},
                       {"openStageStatusLevel", other.areaLevel},
                       {"itemNum", other.found.size()},
                       {"itemNumAll", call.master.items.size()},
                       {"isFriend", call.player.friends.contains(id)},
                       {"isRequestFriend", other.requests.contains(call.player.id) ? 1 : 0},
                       {"isPresentRequest", call.trip().presentsFrom.contains(id) ? 1 : 0}}));
}

Value getNodeDetail(Call& call) {
    const Master::Stage& stage = stageOf(call);
    const int node = call.parameters.number(0);
    require(stage.map.isStop(node), BAD_REQUEST);
    const std::vector<int> others = call.parameters.ids(1, MAX_NEIGHBOURS);
    Value answer =
        Value::record({{"playerDetails", Value::listOf(others, [&](int id) { return playerDetails(call, id); })}});
    // The client goes by the first of these lists that is there, even if it is empty.
    if (stage.towns.contains(node)) {
        answer.set("shopList", shopOf(call, stage.towns.at(node)));
    } else if (stage.items.contains(node) || stage.cards.contains(node)) {
        answer.set(stage.items.contains(node) ? "itemList" : "cardList", Value::listOf(yieldOf(call, node), [](int id) {
                       return Value::record({{"id", id}});
                   }));
    }
    return answer;
}

Value buy(Call& call) {
    const int node = call.parameters.number(0);
    const Master::Recipe& recipe = known(call.master.recipes, call.parameters.number(1));
    // The player must stand on the node, and the recipe must be one that this town sells; a recipe
    // from another town is refused.
    require(node == call.trip().node && std::ranges::count(known(stageOf(call).towns, node), recipe.id) > 0,
            "ここでは売っていません。");
    const holdings::RecipeStatus status = holdings::recipeStatus(call.master, call.player, recipe.id);
    // Asked before the next check, which an owned recipe would fail too, but with a message that
    // it cannot be bought yet.
    require(status != holdings::OWNED, "すでに持っているレシピです。");
    require(status == holdings::ON_SALE, "このレシピはまだ買えません。");
    holdings::payCoins(call.player, recipe.price);
    call.player.recipes.insert(recipe.id);
    return Value::record({{"money", call.player.coins}});
}

/// Once a trip, a friend on the same stage gives the like of something in their rucksack, and loses nothing by it.
Value presentRequest(Call& call) {
    Trip& trip = call.trip();
    const Player giver = call.other(call.parameters.number(0));
    const bool card = call.parameters.isSet(2);
    // Exactly one of the two ids must be there: with both or neither set, the two sides are equal
    // and the request is refused.
    require(call.parameters.isSet(1) != card, BAD_REQUEST);
    const int id = call.parameters.number(card ? 2 : 1);
    require(call.player.friends.contains(giver.id), "フレンドではありません。");
    require(giver.trip && giver.trip->stage == trip.stage, "フレンドはもう帰ってしまいました。");
    require(std::ranges::count(card ? giver.trip->cards : giver.trip->items, id) > 0, "フレンドはもう持っていません。");
    std::vector<int>& slots = card ? trip.cards : trip.items;
    require(std::ssize(slots) < (card ? call.player.cardSlots : call.player.itemSlots), "リュックがいっぱいです。");
    // The insert both tests and records the request, so it stands last among the checks: being
    // refused for a full rucksack does not use up the one request to this friend.
    require(trip.presentsFrom.insert(giver.id).second, "おねだりは１回の旅で１度までです。");
    slots.push_back(id);
    return {};
}

Value stageRetire(Call& call) {
    call.trip();
    // Unlike stageReturn, nothing is brought home first; the rucksack's contents go with the trip.
    call.player.trip.reset();
    return {};
}

/// From any node: the client sends it behind a warp without waiting to hear whether that worked.
Value stageReturn(Call& call) {
    // A copy, because the reset destroys the stored trip while the loops and the answer still need
    // its slots.
    const Trip trip = call.trip();
    call.player.trip.reset();
    for (const std::vector<int>& slots : {trip.items, trip.cards}) {
        for (const int id : slots) {
            holdings::bringHome(call.master, call.player, id);
        }
    }
    story::reach(call.player, story::BACK_HOME);
    // The lists hold what this trip brought home, counted by id, not the player's new totals.
    return Value::record({{"updateItemList", holdings::rows(tally(trip.items), "item_id")},
                          {"updateCardList", holdings::rows(tally(trip.cards), "card_id")},
                          {"presentRequestCnt", trip.presentsFrom.size()}});
}

// A handler can be reached by name only through a row here, as findMethod compares the full name
// with these entries.
constexpr Method METHODS[] = {
    {"AMFStageService.init", init},
    {"AMFStageService.syncData", syncData},
    {"AMFStageService.moveStart", moveStart},
    {"AMFStageService.moveEnd", moveEnd},
    {"AMFStageService.searchStart", searchStart},
    {"AMFStageService.searchEnd", searchEnd},
    {"AMFStageService.touchAI", touchAI},
    {"AMFStageService.attackAI", attackAI},
    {"AMFStageService.getTrunk", getTrunk},
    {"AMFStageService.removeTrunk", removeTrunk},
    {"AMFStageService.useTool", useTool},
    {"AMFStageService.getNodeDetail", getNodeDetail},
    {"AMFStageService.buy", buy},
    {"AMFStageService.presentRequest", presentRequest},
    {"AMFStageService.stageRetire", stageRetire},
    {"AMFStageService.stageReturn", stageReturn},
};

} // namespace

std::span<const Method> stageService() {
    return METHODS;
}

} // namespace server
