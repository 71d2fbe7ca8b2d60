/*
 * Bakes the game's master data: it reads the TOML sources, checks them and writes one JSON file.
 * Converter::convert() runs the readers in a fixed order, and each adds rows to the shared tables.
 * Goods and recipes also enter a map from names to ids, through which later readers turn the names
 * in the sources into ids. A failed check throws and ends the bake, and the output is written only
 * after the last check. Ids carry their kind in the ten thousands, so the id ranges and the
 * lookups depend on each other.
 */
#include "bake/master/Master.h"

#include "bake/master/Entry.h"
#include "bake/master/Reach.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <map>

namespace bake {

namespace {

using master::Entry;
using platform::Value;

constexpr int ITEM_COUNT = 120;
constexpr int SYMBOL_COUNT = 20;
constexpr int STAGE_COUNT = 5;
constexpr int TOOL_COUNT = 7;
constexpr int MAX_RARITY = 6;
constexpr int FIRST_ITEM = 10001;
constexpr int FIRST_SYMBOL = 11901;
constexpr int FIRST_CARD = 30001;
constexpr int FIRST_TOOL = 40001;
// A recipe's id is its product's id plus this, so the product 10064 has the recipe 20064. The
// symbols' recipes start at 21901 in the same way.
constexpr int RECIPE_OFFSET = 10000;
constexpr int ENDING_TEXT = 90001;

/// Ids are told apart by their ten thousands.
enum Kind { ITEM = 1, RECIPE, CARD, TOOL };

/// The recipes that the game announces when they open.
constexpr int HIDDEN_RECIPES[] = {21911, 20064, 21912, 20022, 21913, 20020, 20081, 20084, 21914};
/// The names that the tutorial and the notices look for or print.
constexpr std::string_view NAMED_BY_THE_GAME[] = {
    "モチャの実",
    "うっとりオイルのレシピ",
    "ボンジュールの塔のレシピ",
    "失敗→成功（強）",
    "神の山",
    "王冠の霊廟",
    "自由の象徴",
    "でっかい顔の像",
    "冒険の記憶",
};
/// The texts that the game shows, as first and last ids.
constexpr std::pair<int, int> SHOWN_TEXTS[] = {
    {202, 203},     {301, 304},     {403, 407},     {501, 502},     {601, 601},     {603, 604},     {701, 704},
    {901, 903},     {1001, 1006},   {1201, 1206},   {10001, 10001}, {10101, 10101}, {10201, 10202}, {10301, 10301},
    {10401, 10406}, {10501, 10502}, {10601, 10604}, {10701, 10703}, {10801, 10809}, {10901, 10901}, {11001, 11001},
    {11101, 11103}, {11201, 11201}, {11301, 11301}, {11401, 11401}, {11501, 11501}, {11601, 11601}, {11701, 11701},
    {11801, 11801}, {11901, 11901}, {12001, 12001}, {90001, 90001},
};

// Encodes an outcome as its index, from 0 for a failure to 3 for a miracle. Cards and wheels share
// this order, so changing it changes the meaning of both.
int outcome(const Entry& entry) {
    return entry.choice({"failure", "success", "big", "miracle"});
}

// Reads a pair such as [1, 3]. The first number is at least 1 and serves as the lower bound of the
// second, so [2, 2] passes and [3, 2] fails at its second element.
Value range(const Entry& entry, int most = INT_MAX) {
    const std::vector<Entry> ends = entry.elements(2, 2);
    return Value::record({{"least", ends[0].number(1)}, {"most", ends[1].number(ends[0].number(), most)}});
}

// Reads a list of exactly `count` whole numbers, none below `least`.
Value numbers(const Entry& entry, size_t count, int least) {
    return Value::listOf(entry.elements(count, count), [&](const Entry& number) { return number.number(least); });
}

/// Turns the source files into one record of tables. Later tables refer to earlier ones by name.
class Converter {
public:
    explicit Converter(const Bakery& sources) : bakery(sources) {}

    Value convert();

private:
    Entry file(const char* name) const { return Entry::read(bakery.source("master") / name); }

    void readItems();
    void readCards();
    void readTools();
    void readRecipes();
    void readStages();
    void readStage(const Entry& stage, const Entry& layout);
    void readComputerPlayers();
    void readMails();
    void readQuests();
    void readTexts();
    void readRules(const Entry& source);
    void readWheels(const Entry& source);
    void readStory(const Entry& source);

    void add(const char* table, int id, Value row, const Entry& source);
    void addGoods(const char* table, int id, Value row, const Entry& source);
    int idOf(const Entry& name, std::initializer_list<Kind> kinds) const;
    int recipeOf(const Entry& productName) const;
    Value idsOf(const std::vector<Entry>& names, std::initializer_list<Kind> kinds) const;
    Value amount(const Entry& pair) const;
    Value reward(const Entry& pair) const;

    // Only a reference is kept, so the bakery must outlive the converter.
    const Bakery& bakery;
    Value tables;
    // Maps the names of items, symbols, cards, tools and recipes to their ids. The transparent
    // comparator allows a lookup by string_view without building a string.
    std::map<std::string, int, std::less<>> ids;
    // Maps a computer player's name to its number, which is how a mail names its sender.
    std::map<std::string, int> computerPlayers;
    /// The recipes that a town sells or a mail brings.
    std::set<int> offered;
};

// The order matters. Recipes need the items' names, towns need the recipes, mails need the
// computer players and the story needs the stages. Towns must also come before mails: readStage()
// fails if a recipe is already in `offered`, so a recipe that a mail brings as well would be
// refused the other way round.
Value Converter::convert() {
    readItems();
    readCards();
    readTools();
    readRecipes();
    // Some of these names are recipes, which enter the map only in readRecipes(), so the check
    // can't come earlier.
    for (const std::string_view name : NAMED_BY_THE_GAME) {
        if (!ids.contains(name)) {
            throw ContentError(bakery.source("master"), name, "is missing, and the game asks for it by name");
        }
    }
    readStages();
    readComputerPlayers();
    readMails();
    readQuests();
    readTexts();
    const Entry rules = file("rules.toml");
    readRules(rules);
    readWheels(rules);
    readStory(rules);

    // The recipes are read a second time because `offered` is complete only after the towns and
    // the mails. Reading the entries again lets a failure name the recipe's place in its file.
    for (const Entry& recipe : file("recipes.toml")["recipe"].elements()) {
        if (!offered.contains(recipeOf(recipe["makes"]))) {
            recipe.fail("no town sells it and no mail brings it");
        }
    }
    return tables;
}

void Converter::readItems() {
    constexpr size_t ALL = ITEM_COUNT + SYMBOL_COUNT;
    // There must be exactly 140 entries. As their ids are unique and fit only 120 item ids and 20
    // symbol ids, each of those ids is used exactly once.
    for (const Entry& item : file("items.toml")["item"].elements(ALL, ALL)) {
        // The first reading only picks the range, and the second enforces it. 10121 lies below the
        // symbols and thus fails as an item, whose last id is 10120.
        const int id = item["id"].number() < FIRST_SYMBOL
                           ? item["id"].number(FIRST_ITEM, FIRST_ITEM + ITEM_COUNT - 1)
                           : item["id"].number(FIRST_SYMBOL, FIRST_SYMBOL + SYMBOL_COUNT - 1);
        // Categories count from 1, so stone is 1 and gold is 5.
        const int category = 1 + item["category"].choice({"stone", "water", "plant", "artificial", "gold"});
        addGoods("items", id, Value::record({{"category", category}}), item);
    }
}

void Converter::readCards() {
    for (const Entry& card : file("cards.toml")["card"].elements()) {
        // The upper bound is 39999. The id 40000 would already count as a tool when it is divided
        // by 10000.
        addGoods("cards", card["id"].number(FIRST_CARD, FIRST_TOOL - 2),
                 Value::record({{"type", card["type"].number(1, 12)},
                                {"from", outcome(card["from"])},
                                {"to", outcome(card["to"])},
                                {"degrees", card["degrees"].number(2, 180)}}),
                 card);
    }
}

void Converter::readTools() {
    // Tools have no id in their source. They get 40001 to 40007 by their order, so moving an entry
    // changes the ids of others.
    int id = FIRST_TOOL;
    for (const Entry& tool : file("tools.toml")["tool"].elements(TOOL_COUNT, TOOL_COUNT)) {
        addGoods("tools", id++, Value::record(), tool);
    }
}

// Adds a row for each recipe under an id derived from its product. A second recipe for the same
// product thus fails in add() as a taken id. Materials and products are looked up as items, so the
// order of the recipes in their file doesn't matter.
void Converter::readRecipes() {
    const Entry recipes = file("recipes.toml")["recipe"];
    for (const Entry& recipe : recipes.elements()) {
        const int product = idOf(recipe["makes"], {ITEM});
        Value materials = Value::list();
        std::set<int> used;
        for (const Entry& material : recipe["from"].elements(1, 4)) {
            // Compares ids, so a material can't be split over two pairs; its count belongs in one.
            if (!used.insert(amount(material)["id"].toInt()).second) {
                material.fail("is listed twice");
            }
            materials.push(amount(material));
        }
        add("recipes", product + RECIPE_OFFSET,
            Value::record({{"product", product},
                           {"materials", materials},
                           {"cost", recipe["cost"].number()},
                           {"price", recipe["price"].number()},
                           {"after", idsOf(recipe["after"].elements(), {ITEM})},
                           {"successes", recipe["successes"].optionalNumber()},
                           {"bigSuccesses", recipe["bigSuccesses"].optionalNumber()},
                           {"searches", recipe["searches"].optionalNumber()},
                           {"hidden", recipe["hidden"].flag()}}),
            recipe);
        // Gives the recipe a name of its own, by which a mail or a quest can give it away. Towns
        // and the tutorial name the product instead, through recipeOf().
        ids[recipe["makes"].text() + "のレシピ"] = product + RECIPE_OFFSET;
    }
    // Runs after the loop because a recipe may stand anywhere in the file.
    for (const int id : HIDDEN_RECIPES) {
        if (!tables["recipes"][id]["hidden"].toBool()) {
            recipes.fail("the game announces " + std::to_string(id) + ", which must be a hidden recipe");
        }
    }
}

// Pairs each stage in places.toml with the layout of the same id in the stages directory. A
// directory is listed in no particular order, so the layouts are collected first and then looked
// up.
void Converter::readStages() {
    std::map<int, Entry> layouts;
    for (const auto& source : std::filesystem::directory_iterator(bakery.source("stages"))) {
        if (source.path().extension() == ".toml") {
            const Entry layout = Entry::read(source.path());
            // TOML files without stops are no layouts for this purpose and are passed over.
            if (layout["stops"].exists()) {
                layouts.emplace(layout["id"].number(), layout);
            }
        }
    }
    // Five entries with unique ids from 1 to 5 mean that no stage can be missing.
    for (const Entry& stage : file("places.toml")["stage"].elements(STAGE_COUNT, STAGE_COUNT)) {
        const auto layout = layouts.find(stage["id"].number(1, STAGE_COUNT));
        if (layout == layouts.end()) {
            stage.fail("has no file in content/stages");
        }
        readStage(stage, layout->second);
    }
}

// Matches what a stage offers with the nodes of its layout, in both directions: an offer needs a
// node of its kind, and a node needs an offer. It does so for item, card and town nodes in turn.
// numbered() insists on a table, so a stage must have all three, even if one is empty.
void Converter::readStage(const Entry& stage, const Entry& layout) {
    Value row = Value::record({{"name", stage["name"].lines(1, 5)}});
    for (const auto& [kind, sort] : {std::pair<std::string, Kind>{"item", ITEM}, {"card", CARD}, {"town", RECIPE}}) {
        const std::string table = kind + "s";
        std::set<int> unlisted;
        for (const Entry& stop : layout["stops"].elements()) {
            if (stop["kind"].text() == kind) {
                unlisted.insert(stop["id"].number());
            }
        }
        for (const auto& [node, names] : stage[table].numbered()) {
            // Erasing ticks the node off. Nothing to erase means that the layout has no node of
            // this kind with that number.
            if (unlisted.erase(node) == 0) {
                names.fail("the stage has no such " + kind + " node");
            }
            for (const Entry& name : names.elements(1)) {
                // A town lists its recipes by the names of their products.
                const int id = sort == RECIPE ? recipeOf(name) : idOf(name, {sort});
                if (sort == RECIPE) {
                    // `offered` spans all stages, so a recipe has at most one town. That makes the
                    // single stage stored in its row unambiguous.
                    if (!offered.insert(id).second) {
                        name.fail("another town sells it already");
                    }
                    tables.edit("recipes").edit(id).set("stage", stage["id"].number());
                }
                // Nodes become text keys, so an offer at node 12 is appended to the list under
                // "12".
                row.edit(table).edit(std::to_string(node)).push(id);
            }
        }
        // What is left are nodes that the layout has but the stage doesn't mention. The failure
        // names the lowest one, as the set is sorted.
        if (!unlisted.empty()) {
            stage[table].fail("node " + std::to_string(*unlisted.begin()) + " offers nothing");
        }
    }
    add("stages", stage["id"].number(), row, stage);
}

void Converter::readComputerPlayers() {
    int id = 0;
    for (const Entry& player : file("players.toml")["player"].elements(0, 100)) {
        // Numbers the players from 1 in the order of the file, so inserting one shifts the ids of
        // those after it.
        computerPlayers[player["name"].text()] = ++id;
        add("computerPlayers", id,
            Value::record({{"name", player["name"].lines(1, 4)},
                           {"isFriend", player["friend"].flag()},
                           {"symbols", player["symbols"].number(0, SYMBOL_COUNT)},
                           {"items", player["items"].number(0, ITEM_COUNT)},
                           {"coins", player["coins"].number()},
                           {"stage", player["stage"].number(0, STAGE_COUNT)},
                           {"rucksack", idsOf(player["rucksack"].elements(0, 10), {ITEM, CARD})}}),
            player);
    }
}

// Writes the mails to the table "letters" and notes what they bring. A gift that a town sells too
// is fine here, so the result of the insertion is ignored.
void Converter::readMails() {
    for (const Entry& mail : file("mails.toml")["mail"].elements(1)) {
        Value row = Value::record({{"title", mail["title"].lines(1, 18)},
                                   {"text", mail["text"].lines(20, 17)},
                                   {"progress", mail["progress"].optionalNumber()},
                                   {"level", mail["level"].optionalNumber(STAGE_COUNT)}});
        for (const Entry& gift : mail["gives"].elements(0, 5)) {
            row.edit("gives").push(reward(gift));
            // This also adds 0 for coins and gems and the ids of other goods. They do no harm,
            // because convert() only looks for recipe ids.
            offered.insert(reward(gift)["id"].toInt());
        }
        // The sender is optional. Without one the row has no such member, and with one it holds
        // the player's number in place of the name.
        if (const Entry sender = mail["requestFrom"]; sender.exists()) {
            if (!computerPlayers.contains(sender.text())) {
                sender.fail("is no computer player");
            }
            row.set("requestFrom", computerPlayers[sender.text()]);
        }
        add("letters", mail["id"].number(1), row, mail);
    }
}

// Puts three lists into one table and tells them apart by kind: 0 for the tutorial, 1 for events
// and 2 for daily quests. They share one range of ids, so an event and a daily quest can't have
// the same one.
void Converter::readQuests() {
    const Entry source = file("quests.toml");
    int kind = 0;
    for (const auto& quests :
         {source["tutorial"].elements(2, 2), source["event"].elements(), source["daily"].elements()}) {
        for (const Entry& quest : quests) {
            Value row = Value::record({{"kind", kind},
                                       {"wants", amount(quest["wants"])},
                                       {"star", quest["star"].flag()},
                                       {"gives", reward(quest["gives"])}});
            // A tutorial quest has a range of progress, while the others have a level from 1 to 5.
            if (kind == 0) {
                row.set("progress", range(quest["progress"]));
            } else {
                row.set("level", quest["level"].number(1, STAGE_COUNT));
            }
            // The tutorial has exactly two quests with unique ids, so it takes both 1 and 2, and
            // the rest start at 3.
            add("quests", kind == 0 ? quest["id"].number(1, 2) : quest["id"].number(3), row, quest);
        }
        ++kind;
    }
}

void Converter::readTexts() {
    const Entry texts = file("texts.toml")["text"];
    for (const auto& [id, text] : texts.numbered()) {
        // The ending may run to 20 lines, any other text to 3. The keys of a TOML table are
        // unique, so this needs no check for a taken id.
        tables.edit("texts").set(std::to_string(id), text.lines(id == ENDING_TEXT ? 20 : 3, 17));
    }
    // Both ends belong to a range: {301, 304} asks for four texts. Texts outside the ranges are
    // baked too, but nothing here requires them.
    for (const auto& [first, last] : SHOWN_TEXTS) {
        for (int id = first; id <= last; ++id) {
            if (!tables["texts"].has(id)) {
                texts.fail(std::to_string(id) + " is missing");
            }
        }
    }
}

void Converter::readRules(const Entry& source) {
    // The rucksack's grids show 120 entries at most, and the dialogs of finds and losses four.
    const int maxItemSlots = source["rucksack"]["maxItemSlots"].number(10, 120);
    const int maxCardSlots = source["rucksack"]["maxCardSlots"].number(10, 120);
    // The limits are read beforehand because they bound the slots at the start: with a maximum of
    // 50, a start of 60 fails. The entries read by seconds() may be fractions, whereas
    // searchSeconds, awaySeconds and bonusSeconds must be whole.
    tables.set("rules", Value::record({
                            {"version", source["version"].text()},
                            {"startName", source["start"]["name"].lines(1, 4)},
                            {"startItemSlots", source["start"]["itemSlots"].number(10, maxItemSlots)},
                            {"startCardSlots", source["start"]["cardSlots"].number(10, maxCardSlots)},
                            {"maxItemSlots", maxItemSlots},
                            {"maxCardSlots", maxCardSlots},
                            {"maxStamina", source["stamina"]["max"].number(1)},
                            {"stepStamina", source["stamina"]["step"].number(1)},
                            {"searchStamina", source["stamina"]["search"].number(1)},
                            {"playerPace", source["pace"]["player"].seconds()},
                            {"enemyPace", source["pace"]["enemy"].seconds()},
                            {"searchSeconds", source["pace"]["search"].number(1)},
                            {"itemFinds", range(source["search"]["items"], 4)},
                            {"cardFinds", range(source["search"]["cards"], 4)},
                            {"findWeights", numbers(source["search"]["weights"], MAX_RARITY, 1)},
                            {"steals", range(source["enemies"]["steals"], 4)},
                            {"barrierCharges", source["enemies"]["barrierCharges"].number(1)},
                            {"awaySeconds", source["enemies"]["awaySeconds"].number(1)},
                            {"awayRaids", source["enemies"]["awayRaids"].number()},
                            {"bonusSeconds", source["bonus"]["seconds"].number(1)},
                            {"bonusCoins", range(source["bonus"]["coins"])},
                            {"bonusGems", range(source["bonus"]["gems"])},
                            {"bonusGemsPercent", source["bonus"]["gemsPercent"].number(0, 100)},
                            {"maxFriends", source["friends"]["max"].number(1)},
                            {"dailyQuests", source["quests"]["perDay"].number()},
                            {"pieces", numbers(source["synthesis"]["pieces"], 4, 0)},
                            {"starPrice", source["synthesis"]["starPrice"].number(1)},
                        }));
}

// Expands each wheel into 360 slots, one per degree, that hold the outcomes in the order of the
// sectors. A sector of "failure" with 200 and one of "success" with 160 give 200 times 0 and then
// 160 times 1.
void Converter::readWheels(const Entry& source) {
    int rarity = 0;
    for (const Entry& wheel : source["wheel"].elements()) {
        Value slots = Value::list();
        for (const Entry& sector : wheel["sectors"].elements()) {
            const std::vector<Entry> pair = sector.elements(2, 2);
            for (int degrees = pair[1].number(2, 360); degrees > 0; --degrees) {
                slots.push(outcome(pair[0]));
            }
        }
        if (slots.size() != 360) {
            wheel.fail("its sectors make " + std::to_string(slots.size()) + " degrees");
        }
        // The previous rarity plus 1 is the lower bound, so the wheels must rise strictly. Gaps
        // are allowed: 1, 3, 6 passes, while 1, 3, 3 fails at the third wheel.
        rarity = wheel["rarity"].number(rarity + 1, MAX_RARITY);
        tables.edit("wheels").push(Value::record({{"rarity", rarity}, {"slots", slots}}));
    }
    // Without any wheel the rarity is still 0, so an empty list fails here too.
    if (rarity != MAX_RARITY) {
        source["wheel"].fail("the last one must reach the highest rarity");
    }
}

void Converter::readStory(const Entry& source) {
    const Entry tutorial = source["tutorial"];
    // Looks into the baked row of stage 1, whose item nodes are the keys that readStage() wrote.
    if (!tables["stages"][1]["items"].has(tutorial["node"].number())) {
        tutorial["node"].fail("is no item node of stage 1");
    }
    tables.set("tutorial", Value::record({{"node", tutorial["node"].number()},
                                          {"finds", idsOf(tutorial["finds"].elements(1, 4), {ITEM})},
                                          {"recipe", recipeOf(tutorial["recipe"])},
                                          {"card", idOf(tutorial["card"], {CARD})},
                                          {"withheld", idsOf(tutorial["withheld"].elements(), {ITEM})}}));
    for (const Entry& level : source["level"].elements()) {
        // Levels are a plain list without ids, so their order in the source is the order in the
        // output. An area or a planet that is left out becomes 0.
        tables.edit("levels").push(Value::record({{"symbol", idOf(level["symbol"], {ITEM})},
                                                  {"progress", level["progress"].number()},
                                                  {"area", level["area"].optionalNumber(STAGE_COUNT)},
                                                  {"planet", level["planet"].optionalNumber(3)},
                                                  {"ending", level["ending"].flag()}}));
    }
}

// Stores a row under its id as a text key and repeats the id inside the row. Ids need to be unique
// only within their table.
void Converter::add(const char* table, int id, Value row, const Entry& source) {
    if (tables[table].has(id)) {
        source.fail("its id is taken");
    }
    tables.edit(table).set(std::to_string(id), row.set("id", id));
}

void Converter::addGoods(const char* table, int id, Value row, const Entry& source) {
    // Items, cards and tools share one map, so a tool can't have the name of an item. Other
    // sources refer to goods by name alone and couldn't tell them apart.
    if (!ids.emplace(source["name"].lines(1, 12), id).second) {
        source.fail("its name is taken");
    }
    row.merge(Value::record({{"name", source["name"].text()},
                             {"memo", source["memo"].lines(2, 16)},
                             {"rarity", source["rarity"].number(1, MAX_RARITY)},
                             {"price", source["price"].number(1, 99999)}}));
    add(table, id, row, source);
}

// Resolves a name to an id and checks that its kind is one the caller accepts. It finds only what
// has been read before.
int Converter::idOf(const Entry& name, std::initializer_list<Kind> kinds) const {
    const auto found = ids.find(name.text());
    if (found == ids.end()) {
        name.fail("nothing is called " + name.text());
    }
    // The division yields the kind: 30005 gives 3, a card. Items and symbols both give 1, so ITEM
    // accepts either.
    if (std::ranges::find(kinds, found->second / 10000) == kinds.end()) {
        name.fail(name.text() + " is of the wrong kind");
    }
    return found->second;
}

int Converter::recipeOf(const Entry& productName) const {
    const int id = idOf(productName, {ITEM}) + RECIPE_OFFSET;
    // Most items could have a recipe id by this sum alone, so the table decides whether there is a
    // recipe. This holds only after readRecipes().
    if (!tables["recipes"].has(id)) {
        productName.fail("no recipe makes " + productName.text());
    }
    return id;
}

Value Converter::idsOf(const std::vector<Entry>& names, std::initializer_list<Kind> kinds) const {
    return Value::listOf(names, [&](const Entry& name) { return idOf(name, kinds); });
}

// Reads a pair of an item's name and a count from 1 to 99, as recipes and the wishes of quests use
// it.
Value Converter::amount(const Entry& pair) const {
    const std::vector<Entry> parts = pair.elements(2, 2);
    return Value::record({{"id", idOf(parts[0], {ITEM})}, {"count", parts[1].number(1, 99)}});
}

// Reads a pair of a name and a count, like amount(), but takes any kind of goods and counts up to
// 99999. The words "coins" and "gems" are recognised before the lookup and get the id 0.
Value Converter::reward(const Entry& pair) const {
    // The game's reward codes: coins are 1 and gems 4, and these are those of the kinds of id.
    constexpr int CODES[] = {0, 2, 6, 5, 3};
    const std::vector<Entry> parts = pair.elements(2, 2);
    const std::string name = parts[0].text();
    const int id = name == "coins" || name == "gems" ? 0 : idOf(parts[0], {ITEM, RECIPE, CARD, TOOL});
    // The kind of the id is the index: a recipe such as 20064 gives 2 and thus the code 6. Index 0
    // is never read, as the lowest id is 10001.
    const int type = id != 0 ? CODES[id / 10000] : name == "coins" ? 1 : 4;
    return Value::record({{"type", type}, {"id", id}, {"count", parts[1].number(1, 99999)}});
}

} // namespace

void bakeMaster(Bakery& bakery) {
    const Value tables = Converter(bakery).convert();
    // Runs on the finished tables and before the write, so no file is written if it throws.
    master::checkReach(tables, bakery.source("master"));
    bakery.write("master/master.json", platform::json::write(tables));
}

} // namespace bake
