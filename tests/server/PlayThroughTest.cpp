/*
 * Plays one account from the end of the tutorial until it has all the symbols, then checks its
 * levels, its finds and the ranking that another account sees. A round surveys newly opened
 * stages, picks a symbol whose recipe can be had and makes it, or practises syntheses while none
 * can be had. Making works by replanning: recipes are bought, the missing raw materials are worked
 * out, and then either a gathering trip or a synthesis follows before the plan is built again.
 * Local copies of stamina, coins and holdings are renewed from the server's answers, and the
 * plan's needs in keep stop the selling from taking its materials.
 */
#include "platform/base/Json.h"
#include "server/ServerTest.h"
#include "server/rules/Holdings.h"
#include "server/rules/Stamina.h"
#include "server/rules/Story.h"

#include <algorithm>

namespace server {
namespace {

using platform::json::write;

/// A player who knows only what the game shows: the master data, the node files and the answers. It acts by the
/// public calls alone, in the order in which the game makes them, and waits on the test's clock for its stamina.
class Explorer {
public:
    Explorer(support::ServerClient& account, Time& clock) : client(account), now(clock) {
        // The tables must be read first, since later planning looks up recipes, prices and stamina
        // costs in them. This call goes straight to the client and does not count towards calls.
        readMaster(client.call("Home.getMasterDB"));
        refresh();
    }

    /// Makes star symbols 1 to 20, the first eight in the story's order, and plays each one's arrival at home.
    void finishTheGame() {
        std::set<int> arrived;
        // A failed ASSERT only leaves the helper it stands in, so the loop itself has to look for
        // failures to end.
        while (arrived.size() < SYMBOL_COUNT && !testing::Test::HasFailure()) {
            // Surveying comes first in the round because the last arrival may have raised
            // areaLevel, and a symbol may need materials or shops of the new stage.
            surveyOpenStages();
            const std::optional<int> next = nextSymbol(arrived);
            if (!next) {
                grind();
                continue;
            }
            make(symbolId(*next));
            arrive(*next);
            arrived.insert(*next);
        }
    }

    int areaLevel = 0;
    int planetLevel = 0;
    int coins = 0;
    std::set<int> found;
    int calls = 0;

private:
    struct Recipe {
        int product = 0;
        int cost = 0;
        int price = 0;
        std::vector<std::pair<int, int>> materials;
    };
    struct Place {
        int stage = 0;
        int node = 0;
    };

    Value call(std::string_view name, const Value::Items& parameters = {}) {
        ++calls;
        return client.call(name, parameters);
    }

    void readMaster(const Value& tables) {
        stepStamina = tables["config"]["MOVE_EXPEND_STAMINA"].toInt();
        searchStamina = tables["config"]["SEARCH_EXPEND_STAMINA"].toInt();
        for (const Value& row : tables["item"].items()) {
            // Star rows are left out, so the prices that moneyTrip() compares are those of normal
            // grade.
            if (row["isStar"].toInt() == 0) {
                salePrice[row["item_id"].toInt()] = row["saleMoney"].toInt();
            }
        }
        for (const Value& row : tables["recipe"].items()) {
            Recipe& recipe = recipes[row["id"].toInt()];
            // A recipe's id is its product's id plus 10000: recipe 20020 makes item 10020. The map
            // recipes is keyed by the recipe, recipeStatus by the product.
            recipe.product = row["id"].toInt() - 10000;
            recipe.cost = row["synthesisMoney"].toInt();
            recipe.price = row["buyMoney"].toInt();
            for (int place = 1; place <= 4; ++place) {
                const std::string key = "mt_id" + std::to_string(place);
                // A material place with no id or no count is unused and must not become an
                // ingredient.
                if (row[key].toInt() > 0 && row[key + "_num"].toInt() > 0) {
                    recipe.materials.emplace_back(row[key].toInt(), row[key + "_num"].toInt());
                }
            }
        }
    }

    void refresh() {
        // One status answer renews levels, coins, stamina and recipe states together. Entries in
        // found are only added, so an item stays found after it is sold or used up.
        const Value status = call("Home.getPlayerStatus")["player_status"];
        areaLevel = status["ps_openStageStatusLevel"].toInt();
        planetLevel = status["homeLevel"].toInt();
        coins = status["ps_money"].toInt();
        stamina = status["ps_staminanow"].toInt();
        maxStamina = status["ps_staminamax"].toInt();
        itemSlots = status["ps_itemTrunkLimit"].toInt();
        for (const Value& row : status["itemList"].items()) {
            recipeStatus[row["itemId"].toInt()] = row["recipeStatus"].toInt();
            if (row["isGetItem"].toBool()) {
                found.insert(row["itemId"].toInt());
            }
        }
        readItemBox();
    }

    void readItemBox() {
        const Value box = call("Home.getPlayerItemBox");
        // The box is replaced, not merged, because an item that is used up may simply be absent
        // from the answer.
        normal.clear();
        star.clear();
        for (const Value& row : box["itemList"].items()) {
            (row["isStar"].toInt() == 1 ? star : normal)[row["item_id"].toInt()] = row["hold"].toInt();
        }
    }

    int held(int item) const { return holdings(normal, item) + holdings(star, item); }
    // Reads a missing id as 0 without adding an entry, which operator[] would do.
    static int holdings(const Counts& counts, int id) { return counts.contains(id) ? counts.at(id) : 0; }
    bool isMakeable(int item) const { return recipes.contains(recipeIdOf(item)); }
    // Known only from the survey, so an item can become gatherable when a new stage opens. Where
    // an item is both gatherable and makeable, the planning gathers it.
    bool isGatherable(int item) const { return sources.contains(item); }
    const StageMap& map() const { return client.server.get_master().stages.at(stage).map; }

    // The field

    void land(int where) {
        call("Home.selectStage", {where});
        EXPECT_EQ(call("Home.getPlayerStage")["player_stage"]["sid"].toInt(), where);
        stage = where;
        // The starting node comes from the server, and the routes of walkTo() begin there.
        node = call("Stage.init")["my_node"].toInt();
        stamina = call("Stage.syncData")["stamina_now"].toInt();
        call("Home.getPlayerItemBox");
        call("Labo.getSynthesisList");
        rucksack = call("Stage.getTrunk")["itemTrunkList"].size();
        call("Stage.moveEnd", {node});
    }

    void goHome() {
        walkTo(SHIP_NODE);
        call("Stage.getTrunk");
        call("Stage.stageReturn");
        EXPECT_EQ(call("Home.getPlayerStage")["player_stage"]["sid"].toInt(), 0);
        stage = 0;
        rucksack = 0;
        // gather() adds held() and carried together, so carried has to be empty once the item box
        // is read again; otherwise finds could count twice.
        carried.clear();
        refresh();
        call("Home.checkHome");
    }

    /// The stamina dialog's answer: wait until there is enough.
    void rest(int points) {
        if (stamina < points) {
            // Waits for one point more than is missing. With 2 points and 5 needed, the clock
            // moves by 4 points' worth and the local value becomes 6, or maxStamina if that is
            // lower. The next answer replaces this estimate.
            now += (points - stamina + 1) * stamina::SECONDS_PER_POINT;
            stamina = std::min(maxStamina, points + 1);
        }
    }

    /// Walks in moves of at most five steps, the most that the field lights at once.
    Value walkTo(int target) {
        std::vector<int> route = map().path(node, target);
        Value arrival = Value::record();
        // A route without a step makes no call and gives back an empty record. Otherwise the
        // result is the answer of the last leg's moveEnd, which carries the shop when the target
        // is one.
        while (route.size() > 1) {
            std::vector<int> leg{route.front()};
            std::vector<int> steps;
            size_t place = 1;
            for (; place < route.size() && steps.size() < 5; ++place) {
                leg.push_back(route[place]);
                // Only stops count as steps and cost stamina; the nodes between them are sent in
                // the leg alone.
                if (map().isStop(route[place])) {
                    steps.push_back(route[place]);
                }
            }
            rest(static_cast<int>(steps.size()) * stepStamina);
            call("Stage.moveStart", {write(Value::listOf(steps)), write(Value::listOf(leg))});
            stamina = call("Stage.syncData")["stamina_now"].toInt();
            node = leg.back();
            arrival = call("Stage.moveEnd", {node});
            // The leg's last node stays as the start of the next one. For a route of 8 nodes that
            // are all stops, the first leg covers indices 0 to 5, place ends at 6 and 5 nodes are
            // erased; the 3 left make a second leg of 2 steps.
            route.erase(route.begin(), route.begin() + static_cast<int>(place) - 1);
        }
        return arrival;
    }

    /// Searches where the player stands. When the rucksack is full, what is not wanted is dumped first.
    void search(const Counts& wanted) {
        rest(searchStamina);
        stamina = call("Stage.searchStart")["stamina_now"].toInt();
        const Value finds = call("Stage.searchEnd", {node});
        EXPECT_EQ(finds["event_type"].toInt(), 4);
        std::vector<int> slots;
        const Value trunk = call("Stage.getTrunk");
        for (const Value& row : trunk["itemTrunkList"].items()) {
            slots.push_back(row["item_id"].toInt());
        }
        std::vector<int> dump;
        if (std::ssize(slots) >= itemSlots) {
            // Keep what is wanted, up to the room there is.
            Counts kept;
            // Each find is kept while fewer of its kind than wanted were seen before it. With 2 of
            // item 7 wanted, 4 slots and finds 7, 7, 7, 9, the first two are kept and the other
            // two dumped.
            std::vector<int> keep;
            for (const int id : slots) {
                (kept[id]++ < holdings(wanted, id) && std::ssize(keep) < itemSlots ? keep : dump).push_back(id);
            }
            slots = keep;
        }
        // Dumps in batches of at most ten: 23 items go as 10, 10 and 3.
        for (size_t from = 0; from < dump.size(); from += 10) {
            const std::vector<int> some(dump.begin() + static_cast<int>(from),
                                        dump.begin() + static_cast<int>(std::min(dump.size(), from + 10)));
            call("Stage.removeTrunk", {write(Value::listOf(some))});
            call("Stage.getTrunk");
        }
        // Rebuilt from the slots that remain, so that carried and rucksack describe the same
        // contents.
        carried.clear();
        for (const int id : slots) {
            ++carried[id];
        }
        rucksack = std::ssize(slots);
    }

    /// Looks at every node of the stages that are open, as the node information shows it.
    void surveyOpenStages() {
        // Stages are surveyed in order from 1 without gaps, so the size of the set is the last one
        // seen. With stage 1 surveyed and areaLevel 3, this visits 2 and 3.
        for (int where = static_cast<int>(surveyed.size()) + 1; where <= areaLevel; ++where) {
            land(where);
            for (const int stop : map().get_stops()) {
                const Value detail = call("Stage.getNodeDetail", {stop, ""});
                for (const Value& row : detail["itemList"].items()) {
                    sources[row["id"].toInt()].push_back({where, stop});
                    // The entry is created by its first item, so no node in nodeItems has an empty
                    // list. moneyTrip() divides by the length of that list.
                    nodeItems[{where, stop}].push_back(row["id"].toInt());
                }
                for (const Value& row : detail["shopList"]["recipeList"].items()) {
                    shops[row["id"].toInt()] = {where, stop};
                }
            }
            surveyed.insert(where);
            goHome();
        }
    }

    /// Trips until the item box holds what is asked for.
    void gather(Counts wanted) {
        // Whether an item is lacking depends on the box and the rucksack together. The loops below
        // use only the keys of the result, not its counts.
        const auto lacking = [&] {
            Counts left;
            for (const auto& [item, count] : wanted) {
                if (held(item) + holdings(carried, item) < count) {
                    left[item] = count - held(item);
                }
            }
            return left;
        };
        for (Counts left = lacking(); !left.empty(); left = lacking()) {
            ASSERT_LT(calls, CALL_LIMIT) << "gathering does not end";
            // Sources were added in stage order, so the front one lies on the lowest stage that
            // has the item.
            const int where = sources.at(left.begin()->first).front().stage;
            land(where);
            // One trip serves every lacking item that this stage has. It ends when the rucksack is
            // full or the rest is found elsewhere, and the outer loop then sets out again.
            for (; rucksack < itemSlots && !left.empty(); left = lacking()) {
                const auto here = std::ranges::find_if(left, [&](const auto& entry) {
                    return std::ranges::any_of(sources.at(entry.first),
                                               [&](const Place& at) { return at.stage == where; });
                });
                if (here == left.end()) {
                    break;
                }
                walkTo(std::ranges::find(sources.at(here->first), where, &Place::stage)->node);
                // What is carried already is kept too.
                Counts trip;
                for (const auto& [item, count] : wanted) {
                    // A difference of zero or less means that the box already has enough, and
                    // search() then keeps none of that item when it has to dump.
                    trip[item] = count - held(item);
                }
                search(trip);
            }
            goHome();
        }
    }

    // Money

    /// Sells what the plan does not need, and goes out for more when that is not enough.
    void earn(int needed) {
        // Returns at once when the coins suffice. Otherwise each round sells everything spare
        // before it pays for another trip with stamina.
        for (int round = 0; coins < needed; ++round) {
            ASSERT_LT(round, 200) << "cannot earn " << needed << " coins";
            for (const bool isStar : {false, true}) {
                for (const auto& [item, count] : Counts(isStar ? star : normal)) {
                    // Normal grade goes into syntheses first.
                    const int kept =
                        isStar ? std::max(0, holdings(keep, item) - holdings(normal, item)) : holdings(keep, item);
                    // If 5 are to be kept and there are 3 normal and 4 star pieces, no normal one
                    // is spare, 2 star ones are kept and 2 are sold. Symbols are not sold,
                    // whatever the plan says.
                    const int spare = count - kept;
                    if (spare > 0 && !isSymbol(item)) {
                        coins = call("Home.sellItem", {item, spare, isStar})["money"].toInt();
                    }
                }
            }
            // The counts are read again only after both grades are done, so the star pass still
            // sees the normal pieces from before the sale. What it keeps is unaffected, since the
            // normal pass leaves as many as the plan needs.
            readItemBox();
            if (coins < needed) {
                moneyTrip();
            }
        }
    }

    /// A rucksack from the open node whose finds sell best on average.
    void moneyTrip() {
        Place best;
        double bestPrice = 0;
        for (const auto& [place, yield] : nodeItems) {
            double price = 0;
            for (const int item : yield) {
                // Items that the plan needs will not be sold and count as 0, but still weigh in
                // the average: prices 30 and 60 with one needed item give 90 / 3 = 30.
                price += holdings(keep, item) > 0 ? 0 : holdings(salePrice, item);
            }
            if (price / std::ssize(yield) > bestPrice) {
                bestPrice = price / std::ssize(yield);
                best = {place.first, place.second};
            }
        }
        land(best.stage);
        walkTo(best.node);
        Counts everything;
        for (const int item : nodeItems.at({best.stage, best.node})) {
            // Wanting a full rucksack of each find keeps search() from dumping them for anything
            // but lack of room.
            everything[item] = itemSlots;
        }
        while (rucksack < itemSlots) {
            search(everything);
        }
        goHome();
    }

    // The laboratory

    /// What the gathering still lacks for one piece of `item`: raw materials counted against the item box.
    void expand(int item, int count, Counts& available, Counts& raw) const {
        // The stock is shared by the whole recursion, so a piece used for one material is not
        // counted again for another. With 5 needed and 2 in stock, 3 remain; at 4 materials each,
        // the next level is asked for 12.
        const int used = std::min(count, holdings(available, item));
        available[item] -= used;
        count -= used;
        if (count == 0) {
            return;
        }
        if (isMakeable(item) && !isGatherable(item)) {
            for (const auto& [material, pieces] : recipes.at(recipeIdOf(item)).materials) {
                expand(material, pieces * count, available, raw);
            }
        } else {
            // Items that can be neither made nor gathered end up here too, and make() reports
            // them.
            raw[item] += count;
        }
    }

    /// Everything that goes into one piece, at every depth.
    void need(int item, int count) {
        // Unlike expand(), this ignores the stock, because pieces already held must be protected
        // from selling as well. One item of 2 A, each of 3 B, keeps 1, 2 and 6.
        keep[item] += count;
        if (isMakeable(item) && !isGatherable(item)) {
            for (const auto& [material, pieces] : recipes.at(recipeIdOf(item)).materials) {
                need(material, pieces * count);
            }
        }
    }

    /// Buys every recipe that making the item needs. False if one of them is not on sale yet.
    bool ownRecipes(int item) {
        // One piece in hand is enough to skip the recipe, so this is asked again in each round of
        // make(), when that piece may be gone.
        if (!isMakeable(item) || isGatherable(item) || held(item) > 0) {
            return true;
        }
        const int recipe = recipeIdOf(item);
        if (recipeStatus[item] != holdings::OWNED) {
            if (recipeStatus[item] != holdings::ON_SALE) {
                return false;
            }
            // Selling happens at home and may include a trip of its own, so the money must be
            // ready before landing at the shop.
            earn(recipes.at(recipe).price);
            const Place town = shops.at(recipe);
            land(town.stage);
            const Value shop = walkTo(town.node);
            EXPECT_EQ(shop["event_type"].toInt(), 3);
            EXPECT_THAT(column(shop["shop_list"]["recipeList"], "id"), testing::Contains(recipe));
            coins = call("Stage.buy", {town.node, recipe, 0})["money"].toInt();
            goHome();
            // goHome() has read the status again, so this checks what the server stored and not a
            // local guess.
            EXPECT_EQ(recipeStatus[item], holdings::OWNED);
        }
        return std::ranges::all_of(recipes.at(recipe).materials,
                                   [&](const auto& material) { return ownRecipes(material.first); });
    }

    static std::vector<int> column(const Value& rows, std::string_view key) {
        std::vector<int> numbers;
        for (const Value& row : rows.items()) {
            numbers.push_back(row[key].toInt());
        }
        return numbers;
    }

    /// One synthesis, with its materials made first where need be. False when something raw is missing.
    bool synthesise(int item) {
        const int recipe = recipeIdOf(item);
        for (const auto& [material, pieces] : recipes.at(recipe).materials) {
            // Counts what is held after every attempt, because a true result only says that a
            // synthesis was run, not that its product is in the box.
            while (held(material) < pieces) {
                if (!isMakeable(material) || isGatherable(material) || !synthesise(material)) {
                    return false;
                }
            }
        }
        // Making one material may have used up another.
        const auto lacking = [&] {
            return std::ranges::any_of(recipes.at(recipe).materials,
                                       [&](const auto& material) { return held(material.first) < material.second; });
        };
        if (lacking()) {
            return false;
        }
        earn(recipes.at(recipe).cost);
        // Raising the money may have sold or moved things, so the materials are counted once more
        // before they are spent.
        if (lacking()) {
            return false;
        }
        call("Labo.getSynthesisList");
        call("Labo.getRoulette", {recipe});
        const Value made = call("Labo.executeSynthesis", {recipe, 1});
        EXPECT_EQ(made["cost"].toInt(), recipes.at(recipe).cost);
        coins -= made["cost"].toInt();
        readItemBox();
        return true;
    }

    void make(int item) {
        // Each round ends in one trip or one synthesis and then plans anew, since both change the
        // stock and a synthesis may not yield the item.
        while (held(item) == 0) {
            ASSERT_LT(calls, CALL_LIMIT) << "cannot make item " << item;
            ASSERT_TRUE(ownRecipes(item)) << "a recipe for item " << item << " is not on sale";
            Counts available = normal;
            for (const auto& [id, count] : star) {
                available[id] += count;
            }
            Counts raw;
            expand(item, 1, available, raw);
            keep.clear();
            need(item, 1);
            for (auto& [id, count] : raw) {
                ASSERT_TRUE(isGatherable(id)) << "item " << id << " is found on no open stage";
                // gather() expects the total to hold, not the shortfall. With 2 in stock and 3
                // more lacking, the target is 5.
                count += held(id);
            }
            if (!raw.empty()) {
                gather(raw);
            } else {
                synthesise(item);
            }
            // A failed ASSERT in gather() or earn() returns only from there, and without this
            // check the loop would go on.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

    /// The lowest symbol that is not made yet and whose recipe can be had, the first eight strictly in order.
    std::optional<int> nextSymbol(const std::set<int>& arrived) {
        for (int number = 1; number <= SYMBOL_COUNT; ++number) {
            if (arrived.contains(number)) {
                continue;
            }
            const int status = recipeStatus[symbolId(number)];
            // Among the first eight, a locked symbol ends the search even if a later one is on
            // sale. From 9 on it is skipped: with 10 locked and 11 on sale, the answer is 11.
            if (status >= holdings::ON_SALE || number <= 8) {
                return status >= holdings::ON_SALE ? std::optional(number) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// While every recipe left is locked: syntheses and searches, which the hidden recipes count.
    void grind() {
        ASSERT_LT(calls, CALL_LIMIT) << "the last symbols never open";
        // The notices of hidden recipes say what to make next.
        const Value home = call("Home.checkHome");
        for (const Value& id : home["openRecipe"].items()) {
            // Makes one new product at most and returns, so that the caller can look for an open
            // symbol again.
            if (const int product = id.toInt() - 10000;
                !found.contains(product) && held(product) == 0 && ownRecipes(product)) {
                make(product);
                refresh();
                return;
            }
        }
        const auto effort = [&](const auto& entry) {
            const Recipe& recipe = entry.second;
            int pieces = 0;
            for (const auto& [material, count] : recipe.materials) {
                // A material that must itself be made counts as 1000 pieces. A cost of 200 with 3
                // gathered pieces scores 500, while one made material adds 100,000 and so fails
                // the limit of 1000 below.
                pieces += isGatherable(material) ? count : 1000;
            }
            return recipeStatus[recipe.product] == holdings::OWNED ? recipe.cost + pieces * 100 : INT32_MAX;
        };
        const auto& [recipe, plan] = *std::ranges::min_element(recipes, {}, effort);
        ASSERT_LT(effort(std::pair(recipe, plan)), 1000) << "nothing to practise on";
        keep.clear();
        for (const auto& [material, pieces] : plan.materials) {
            // Enough for the whole batch: 3 pieces each make 90. Being in keep, they also survive
            // the sales that pay for the syntheses.
            keep[material] = pieces * GRIND_BATCH;
        }
        gather(keep);
        // The condition does the work; the batch ends early as soon as a synthesis cannot be run.
        for (int round = 0; round < GRIND_BATCH && synthesise(plan.product); ++round) {
        }
        keep.clear();
        refresh();
    }

    /// Home, the house, and the god's words; the client saves each of them.
    void arrive(int number) {
        // The ids do not always follow the symbol's number: 15 has 11701 and 19 has 11501. They
        // are sent in the order listed.
        const std::map<int, std::vector<int>> words = {
            {1, {10001, 10101}},
            {2, {10201, 10202}},
            {3, {10301}},
            {4, {10401, 10402, 10403, 10404, 10405, 10406}},
            {5, {10501, 10502}},
            {6, {10601, 10602, 10603, 10604}},
            {7, {10701, 10702, 10703}},
            {8, {10801, 10802, 10803, 10804, 10805, 10806, 10807, 10808, 10809}},
            {9, {10901}},
            {10, {11001}},
            {11, {11101, 11102, 11103}},
            {12, {11201}},
            {13, {11301}},
            {14, {11401}},
            {15, {11701}},
            {16, {11801}},
            {17, {11901}},
            {18, {11601}},
            {19, {11501}},
            {20, {12001}},
        };
        call("Home.checkHome");
        call("Home.getPlayerStatus");
        call("Friend.getFriendHomeDataList");
        for (const int text : words.at(number)) {
            call("Tutorial.updateTutorial", {text});
        }
        if (number == 8) {
            call("Home.getClearRanking");
            call("Tutorial.updateTutorial", {10811});
            call("Home.checkHome");
        }
        // Picks up the levels and recipe states that the words may have changed, on which the next
        // survey and choice depend.
        refresh();
    }

    // Turns a search without end into a test failure. It is checked between rounds, so a round in
    // progress may run past it.
    static constexpr int CALL_LIMIT = 400'000;
    static constexpr int GRIND_BATCH = 30;

    support::ServerClient& client;
    // The fixture's own clock: adding to it moves the server's time too.
    Time& now;
    int stepStamina = 1;
    int searchStamina = 1;
    int stamina = 0;
    int maxStamina = 0;
    int itemSlots = 0;
    Counts salePrice;
    std::map<int, Recipe> recipes;
    /// By product.
    std::map<int, int> recipeStatus;
    Counts normal;
    Counts star;
    std::map<int, std::vector<Place>> sources;
    std::map<int, Place> shops;
    std::map<std::pair<int, int>, std::vector<int>> nodeItems;
    /// What the rucksack holds, and what the plan of the moment needs, which is not sold.
    Counts carried;
    Counts keep;
    std::set<int> surveyed;
    // 0 stands for home; map() is used only between land() and goHome().
    int stage = 0;
    int node = SHIP_NODE;
    int rucksack = 0;
};

class PlayThroughTest : public ServerTest {};

TEST_F(PlayThroughTest, AFreshAccountCanMakeAllTwentySymbols) {
    support::ServerClient novice = logIn("");
    novice.playTutorial(story::TUTORIAL_OVER);
    Explorer explorer(novice, now);
    explorer.finishTheGame();
    // After a fatal failure the checks below would only repeat it for each missing symbol.
    if (HasFatalFailure()) {
        return;
    }
    for (int number = 1; number <= SYMBOL_COUNT; ++number) {
        EXPECT_TRUE(explorer.found.contains(symbolId(number))) << number;
    }
    EXPECT_EQ(explorer.areaLevel, 5);
    EXPECT_EQ(explorer.planetLevel, 3);
    // The ranking is read from a second account, which shows that the finished game is visible to
    // other players.
    support::ServerClient other = logIn(accounts.finishedTutorial("ほか"));
    const Value ranking = other.call("Home.getClearRanking")["clearRanking"];
    EXPECT_TRUE(
        std::ranges::any_of(ranking.items(), [](const Value& row) { return row["name"].toText() == "テスト"; }));
}

} // namespace
} // namespace server
