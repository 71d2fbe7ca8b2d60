/*
 * Answers the calls of the home page: player status, item box, departure to a stage, badges, star
 * bonuses, mails, rankings and sales. Each function reads its parameters from the call, changes
 * call.player in place and gives back the values that the client shows next. The rules for
 * holdings, quests and story are left to their own namespaces, so limits such as the highest
 * balance apply here too. METHODS ties the names that the client calls to the functions.
 */
#include "server/rules/Calendar.h"
#include "server/rules/Holdings.h"
#include "server/rules/Players.h"
#include "server/rules/Quests.h"
#include "server/rules/Story.h"
#include "server/services/Services.h"

#include <algorithm>
#include <ranges>

namespace server {

namespace {

constexpr size_t RANKING_PLATES = 8;
constexpr int MAX_FINISHERS = 20;
// Only this many of a player's symbols carry a bonus, counted from the lowest.
constexpr size_t BONUS_STARS = 11;
constexpr int MAX_SALE = 9999;

/// The best of the player's circle; the player takes the last plate if not among them.
Value friendRanking(const Call& call) {
    // The player goes in first and the sort is stable, so among equal scores the player's own
    // plate comes before those of friends.
    std::vector<Player> circle{call.player};
    for (const int id : call.player.friends) {
        circle.push_back(call.other(id));
    }
    const auto score = [](const Player& player) { return player.found.size(); };
    std::ranges::stable_sort(circle, std::greater(), score);

    Value plates = Value::list();
    for (const Player& player : circle) {
        // Equal scores share the rank of the first of them, and the next rank skips ahead: scores
        // of 9, 7, 7 and 5 give ranks 1, 2, 2 and 4.
        const auto firstEqual = std::ranges::find(circle, score(player), score);
        const Value plate = Value::record({{"pid", player.id},
                                           {"name", player.name},
                                           {"rank", firstEqual - circle.begin() + 1},
                                           {"itemNum", score(player)}});
        if (plates.items().size() < RANKING_PLATES) {
            plates.push(plate);
        } else if (player.id == call.player.id) {
            // A player sorted into tenth place replaces the eighth plate but still shows the true
            // rank. The friend who was eighth drops out.
            plates.set(plates.size() - 1, plate);
        }
    }
    return plates;
}

Value getPlayerStatus(Call& call) {
    Player& player = call.player;
    if (player.clockAnchor == 0) {
        // The client starts its clock and its stamina countdown from the first status. It adds its own running time
        // to the anchor of every later one, so those must repeat the anchor that it has.
        player.clockAnchor = call.now;
        player.staminaSince = call.now;
    }
    // There is one row for each item of the master data, found or not. An item whose recipe id is
    // not in the master data gets NO_RECIPE.
    Value items = Value::list();
    for (const auto& [id, item] : call.master.items) {
        items.push(Value::record({{"itemId", id},
                                  {"recipeStatus", +holdings::recipeStatus(call.master, player, recipeIdOf(id))},
                                  {"isGetItem", player.found.contains(id)}}));
    }
    // The stamina has to be up to date before this, as it is sent as stored. ps_stamina_lastaccess
    // carries the clock anchor and not staminaSince, which moves on as points come back.
    const Value status = Value::record({{"ps_pid", player.id},
                                        {"ps_pname", player.name},
                                        {"ps_level", player.areaLevel},
                                        {"ps_openStageStatusLevel", player.areaLevel},
                                        {"homeLevel", player.planetLevel},
                                        {"ps_money", player.coins},
                                        {"ps_kakinstone", player.gems},
                                        {"ps_staminamax", call.master.rules.maxStamina},
                                        {"ps_staminanow", player.stamina},
                                        {"ps_stamina_lastaccess", player.clockAnchor},
                                        {"ps_logindate", player.loginTime},
                                        {"ps_barrierNum", player.barrierCharges},
                                        {"ps_itemTrunkLimit", player.itemSlots},
                                        {"ps_cardTrunkLimit", player.cardSlots},
                                        {"season_id", calendar::season(call.now)},
                                        {"month", calendar::month(call.now)},
                                        {"itemList", items}});
    // The limit goes by the calendar day and not by 24 hours: a drink bought at 23:50 can be
    // bought again ten minutes later.
    const Value drink = Value::record({{"id", TOOL_KAIHUKUA},
                                       {"isBuy", calendar::day(player.drinkBought) == calendar::day(call.now) ? 1 : 0},
                                       {"buyRemainTime", calendar::secondsLeftOfDay(call.now)}});
    return Value::record({{"player_status", status},
                          {"dayBuyLimitToolList", Value::list({drink})},
                          {"friendRanking", friendRanking(call)}});
}

Value getPlayerStage(Call& call) {
    // Stage 0 stands for being at home.
    const int stage = call.player.trip ? call.player.trip->stage : 0;
    return Value::record({{"player_stage", Value::record({{"sid", stage}, {"type", 0}, {"action_time", 0}})}});
}

Value getPlayerItemBox(Call& call) {
    const Player& player = call.player;
    Value items = Value::list();
    for (const auto& [id, item] : call.master.items) {
        // An item held in both forms gives two rows, the normal one first. Forms that are not held
        // give none.
        for (const int star : {0, 1}) {
            if (const int held = holdings::count(star == 1 ? player.starItems : player.items, id); held > 0) {
                items.push(Value::record({{"item_id", id}, {"hold", held}, {"isStar", star}}));
            }
        }
    }
    return Value::record(
        {{"itemList", items},
         {"cardList", holdings::rows(player.cards, "card_id")},
         {"toolList", holdings::rows(player.tools, "id")},
         {"recipeList", holdings::slotRows({player.recipes.begin(), player.recipes.end()}, "recipe_id")}});
}

Value selectStage(Call& call) {
    Player& player = call.player;
    const int stage = known(call.master.stages, call.parameters.number(0)).id;
    // The check comes before the trip is touched, so a refused call neither starts a trip nor
    // moves one that is under way.
    require(stage <= player.areaLevel, "まだ行けないエリアです。");
    // One of the tutorial's resume points opens the home although a stage is active. The rucksack then flies along.
    Trip& trip = player.trip ? *player.trip : player.trip.emplace();
    // These fields are set anew for a fresh trip and a continued one alike. The cards and items of
    // a continued trip stay as they are.
    trip.stage = stage;
    trip.node = SHIP_NODE;
    trip.searching = false;
    trip.lastSeen = call.now;
    // reach only ever raises the progress, so a flight after the tutorial leaves it unchanged.
    story::reach(player, story::ON_EARTH);
    return {};
}

std::vector<int> bonusStars(const Player& player) {
    std::vector<int> symbols = players::symbolsOf(player);
    // The minimum lets the resize only shorten the list. With 4 symbols, a plain resize to 11
    // would add seven zeros as ids.
    symbols.resize(std::min(symbols.size(), BONUS_STARS));
    return symbols;
}

/// What lights the badges of the home page.
Value news(const Call& call) {
    const Player& player = call.player;
    // canDeliver is false for a quest already cleared in its period, so a finished quest does not
    // light the badge again.
    const auto deliverable = [&](const Master::Quest* quest) { return quests::canDeliver(*quest, player, call.now); };
    // Expects each recipe that the player owns to be in the master data, since `at` throws for an
    // unknown id.
    const auto neverMade = [&](int id) { return !player.found.contains(call.master.recipes.at(id).product); };
    // Only news of a mail makes the client ask whether the lesson has come, even if that mail is opened already.
    const bool mail = !std::ranges::all_of(player.mails, &Mail::opened) || player.progress == story::LESSON_MAIL_SENT;
    // The dailies are asked only after the tutorial, while events picks the tutorial's own quests
    // before that.
    const bool quest = std::ranges::any_of(quests::events(call.master, player), deliverable) ||
                       (story::hasFinishedTutorial(player) &&
                        std::ranges::any_of(quests::dailies(call.master, player, call.now), deliverable));
    // The recipe badge stays lit until the product of each owned recipe has been found once. The
    // friend badge goes by waiting requests alone.
    return Value::record({{"message", mail ? 1 : 0},
                          {"quest", quest ? 1 : 0},
                          {"friend", player.requests.empty() ? 0 : 1},
                          {"recipe", std::ranges::any_of(player.recipes, neverMade) ? 1 : 0}});
}

Value checkHome(Call& call) {
    Value opened = Value::list();
    for (const auto& [id, recipe] : call.master.recipes) {
        // The comparison relies on the order of RecipeStatus, where ON_SALE and OWNED come last.
        // Hidden recipes thus stay listed after they have been bought.
        if (recipe.hidden && holdings::recipeStatus(call.master, call.player, id) >= holdings::ON_SALE) {
            opened.push(id);
        }
    }
    // checkHome only reports which stars are ready. The bonus itself is given by touchSymbolBonus,
    // which uses the same list of stars.
    const Value stars = Value::listOf(bonusStars(call.player), [&](int id) {
        return Value::record(
            {{"bonusStarId", id}, {"isGet", holdings::isBonusReady(call, call.player.starBonusTaken, id)}});
    });
    return Value::record({{"newCheck", news(call)}, {"openRecipe", opened}, {"symbolBonus", stars}});
}

Value touchSymbolBonus(Call& call) {
    const int id = call.parameters.number(0);
    // takeBonus does not ask whether the id is a star of this player, so it must be checked here.
    // Without this, any number would count as a bonus never taken before.
    require(std::ranges::count(bonusStars(call.player), id) > 0, BAD_REQUEST);
    return holdings::takeBonus(call, call.player.starBonusTaken, id);
}

Value getClearRanking(Call& call) {
    // The player's own id is passed along with the limit, and the rows keep the order in which the
    // storage gives them.
    const Value rows = Value::listOf(call.storage.finishers(call.player.id, MAX_FINISHERS), [](const Player& player) {
        return Value::record({{"name", player.name}, {"itemNum", player.found.size()}, {"money", player.coins}});
    });
    return Value::record({{"clearRanking", rows}});
}

Value openMessageBox(Call& call) {
    // The newest mail first.
    Value rows = Value::list();
    // settle adds mails at the back, so the list is walked from its end.
    for (auto mail = call.player.mails.rbegin(); mail != call.player.mails.rend(); ++mail) {
        rows.push(Value::record({{"id", mail->id},
                                 {"title", mail->title},
                                 {"text", mail->text},
                                 {"rewardId", mail->rewardId},
                                 {"isOpen", mail->opened},
                                 {"player_id", call.player.id},
                                 {"reserveTime", mail->sent}}));
    }
    return Value::record({{"mailList", rows}});
}

/// Grants the gifts of a mail that has not been opened yet, and gives them.
std::span<const Reward> open(Call& call, Mail& mail) {
    // The exchange marks the mail as opened and tells whether it already was, so gifts are granted
    // only once. A mail whose rewardId names no letter is marked too, but gives nothing.
    if (std::exchange(mail.opened, true) || !call.master.letters.contains(mail.rewardId)) {
        return {};
    }
    // The gifts stay in the master data, and the span returned below points there. It does not
    // depend on the mail.
    const std::vector<Reward>& gifts = call.master.letters.at(mail.rewardId).gives;
    for (const Reward& gift : gifts) {
        // Each gift goes through grant, so an item also enters the picture book and coins stop at
        // the highest balance.
        holdings::grant(call.player, gift);
    }
    return gifts;
}

Value readMessage(Call& call) {
    const auto mail = std::ranges::find(call.player.mails, call.parameters.number(0), &Mail::id);
    // This must come before the mail is used, because the search gives the end of the list for an
    // unknown id.
    require(mail != call.player.mails.end(), "メールが見つかりません。");
    // The gifts returned are not needed, as this answer shows only the new balances. Reading an
    // opened mail again is allowed and changes nothing.
    open(call, *mail);
    return Value::record({{"money", call.player.coins}, {"kakinStone", call.player.gems}});
}

Value readAllMessage(Call& call) {
    std::map<RewardType, int> received;
    for (Mail& mail : call.player.mails) {
        // Mails opened earlier give an empty span, so they add nothing to the totals.
        for (const Reward& gift : open(call, mail)) {
            // The totals are the amounts written in the letters, not the change in the balance.
            // With 9,999,900 coins, a gift of 500 is counted as 500 although the balance rises by
            // 99.
            received[gift.type] += gift.count;
        }
    }
    // Indexing the map gives 0 for a type that did not occur, so each count is present in the
    // answer.
    return Value::record({{"money", call.player.coins},
                          {"kakinStone", call.player.gems},
                          {"moneyCount", received[RewardType::Coins]},
                          {"stoneCount", received[RewardType::Gems]},
                          {"itemCount", received[RewardType::Item]},
                          {"toolCount", received[RewardType::Tool]},
                          {"cardCount", received[RewardType::Card]},
                          {"recipeCount", received[RewardType::Recipe]}});
}

Value sellItem(Call& call) {
    Player& player = call.player;
    const int id = known(call.master.items, call.parameters.number(0)).id;
    const int pieces = call.parameters.number(1, 1, MAX_SALE);
    const bool star = call.parameters.flag(2);
    // A reference, so the sale changes the player's own stock and the count below already shows
    // what is left.
    Counts& stock = star ? player.starItems : player.items;
    // The pieces are taken first. If too few are held the call is refused here, before any coins
    // are granted.
    holdings::take(stock, id, pieces);
    // The product is made in 64 bits and cut to the int range before the cast. grant then cuts the
    // balance itself to its own maximum.
    const std::int64_t earned = std::int64_t{pieces} * holdings::salePrice(call.master, id, star);
    holdings::grant(player, {RewardType::Coins, 0, static_cast<int>(std::min<std::int64_t>(earned, INT32_MAX))});
    // `num` is what is left in the form sold, and `itemNum` is both forms together. With 5 normal
    // and 2 star pieces, selling 3 normal ones gives 2 and 4.
    return Value::record({{"num", holdings::count(stock, id)},
                          {"money", player.coins},
                          {"itemNum", holdings::count(player.items, id) + holdings::count(player.starItems, id)}});
}

/// The client opens the network's page itself, and sharing earns nothing.
Value share(Call& call) {
    // The number is read only for its check against the range 1 to 2, and the value is dropped.
    call.parameters.number(0, 1, 2);
    return {};
}

// The names must match what the client sends, letter for letter. A new function can be called only
// once it has a row here.
constexpr Method METHODS[] = {
    {"AMFHomeService.getMasterDB", getMasterDB},
    {"AMFHomeService.getPlayerStatus", getPlayerStatus},
    {"AMFHomeService.getPlayerStage", getPlayerStage},
    {"AMFHomeService.getPlayerItemBox", getPlayerItemBox},
    {"AMFHomeService.selectStage", selectStage},
    {"AMFHomeService.checkHome", checkHome},
    {"AMFHomeService.touchSymbolBonus", touchSymbolBonus},
    {"AMFHomeService.getClearRanking", getClearRanking},
    {"AMFHomeService.openMessageBox", openMessageBox},
    {"AMFHomeService.readMessage", readMessage},
    {"AMFHomeService.readAllMessage", readAllMessage},
    {"AMFHomeService.sellItem", sellItem},
    {"AMFHomeService.share", share},
};

} // namespace

// The table lasts as long as the program, so the span can be kept.
std::span<const Method> homeService() {
    return METHODS;
}

} // namespace server
