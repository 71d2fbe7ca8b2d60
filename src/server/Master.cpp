/*
 * Loads the game's tables from master/master.json and answers lookups in them. The constructor
 * parses the text and has fields::read fill the object through the describe functions, which pair
 * a JSON key with a member and lead from the root down to single rows. It then reads the map of
 * each stage from that stage's own files. Both goods functions return references into the tables,
 * which hold as long as the Master does.
 */
#include "server/Master.h"

#include "platform/base/File.h"
#include "platform/base/Json.h"
#include "server/Fields.h"

#include <stdexcept>

namespace server {

// Both ends count: Random::within draws least + below(most - least + 1), so 2 to 4 has three
// values. Keep most at or above least.
void describe(fields::Of<Range> auto& range, auto field) {
    field("least", range.least);
    field("most", range.most);
}

void describe(fields::Of<Amount> auto& amount, auto field) {
    field("id", amount.id);
    field("count", amount.count);
}

void describe(fields::Of<Reward> auto& reward, auto field) {
    field("type", reward.type);
    field("id", reward.id);
    field("count", reward.count);
}

void describe(fields::Of<Master::Goods> auto& goods, auto field) {
    field("id", goods.id);
    field("name", goods.name);
    field("memo", goods.memo);
    field("rarity", goods.rarity);
    field("price", goods.price);
}

void describe(fields::Of<Master::Item> auto& item, auto field) {
    // The cast hands the shared fields to the description of Goods with the same visitor, so they
    // lie beside category in one row. Its target is not const, so this serves reading only.
    describe(static_cast<Master::Goods&>(item), field);
    field("category", item.category);
}

void describe(fields::Of<Master::Card> auto& card, auto field) {
    describe(static_cast<Master::Goods&>(card), field);
    field("type", card.type);
    field("from", card.from);
    field("to", card.to);
    field("degrees", card.degrees);
}

// recipeIdOf ties the id to the product by adding 10000: the recipe for item 11905 has to be 21905
// to be found that way.
void describe(fields::Of<Master::Recipe> auto& recipe, auto field) {
    field("id", recipe.id);
    field("product", recipe.product);
    field("materials", recipe.materials);
    field("cost", recipe.cost);
    field("price", recipe.price);
    field("stage", recipe.stage);
    field("after", recipe.after);
    field("successes", recipe.successes);
    field("bigSuccesses", recipe.bigSuccesses);
    field("searches", recipe.searches);
    field("hidden", recipe.hidden);
}

// The map member has no key here; the constructor fills it from the stage's own files.
void describe(fields::Of<Master::Stage> auto& stage, auto field) {
    field("id", stage.id);
    field("name", stage.name);
    field("items", stage.items);
    field("cards", stage.cards);
    field("towns", stage.towns);
}

void describe(fields::Of<Master::Quest> auto& quest, auto field) {
    field("id", quest.id);
    field("kind", quest.kind);
    field("level", quest.level);
    field("progress", quest.progress);
    field("wants", quest.wants);
    field("star", quest.star);
    field("gives", quest.gives);
}

void describe(fields::Of<Master::Letter> auto& letter, auto field) {
    field("id", letter.id);
    field("title", letter.title);
    field("text", letter.text);
    field("progress", letter.progress);
    field("level", letter.level);
    field("gives", letter.gives);
    field("requestFrom", letter.requestFrom);
}

// Ids have to stay below Storage::FIRST_ACCOUNT_ID, 101, where the ids of accounts start.
void describe(fields::Of<Master::ComputerPlayer> auto& player, auto field) {
    field("id", player.id);
    field("name", player.name);
    field("isFriend", player.isFriend);
    field("symbols", player.symbols);
    field("items", player.items);
    field("coins", player.coins);
    field("stage", player.stage);
    field("rucksack", player.rucksack);
}

void describe(fields::Of<Master::Level> auto& level, auto field) {
    field("symbol", level.symbol);
    field("progress", level.progress);
    field("area", level.area);
    field("planet", level.planet);
    field("ending", level.ending);
}

void describe(fields::Of<Master::Wheel> auto& wheel, auto field) {
    field("rarity", wheel.rarity);
    field("slots", wheel.slots);
}

// A rule added to the struct needs a line here too, or it keeps the default of its declaration,
// which is 0 for the numbers.
void describe(fields::Of<Master::Rules> auto& rules, auto field) {
    field("version", rules.version);
    field("startName", rules.startName);
    field("startItemSlots", rules.startItemSlots);
    field("startCardSlots", rules.startCardSlots);
    field("maxItemSlots", rules.maxItemSlots);
    field("maxCardSlots", rules.maxCardSlots);
    field("maxStamina", rules.maxStamina);
    field("stepStamina", rules.stepStamina);
    field("searchStamina", rules.searchStamina);
    field("playerPace", rules.playerPace);
    field("enemyPace", rules.enemyPace);
    field("searchSeconds", rules.searchSeconds);
    field("itemFinds", rules.itemFinds);
    field("cardFinds", rules.cardFinds);
    field("findWeights", rules.findWeights);
    field("steals", rules.steals);
    field("barrierCharges", rules.barrierCharges);
    field("awaySeconds", rules.awaySeconds);
    field("awayRaids", rules.awayRaids);
    field("bonusSeconds", rules.bonusSeconds);
    field("bonusCoins", rules.bonusCoins);
    field("bonusGems", rules.bonusGems);
    field("bonusGemsPercent", rules.bonusGemsPercent);
    field("maxFriends", rules.maxFriends);
    field("dailyQuests", rules.dailyQuests);
    field("pieces", rules.pieces);
    field("starPrice", rules.starPrice);
}

void describe(fields::Of<Master::Tutorial> auto& tutorial, auto field) {
    field("node", tutorial.node);
    field("finds", tutorial.finds);
    field("recipe", tutorial.recipe);
    field("card", tutorial.card);
    field("withheld", tutorial.withheld);
}

void describe(fields::Of<Master> auto& master, auto field) {
    field("rules", master.rules);
    field("tutorial", master.tutorial);
    field("items", master.items);
    field("recipes", master.recipes);
    field("cards", master.cards);
    field("tools", master.tools);
    field("stages", master.stages);
    field("quests", master.quests);
    field("letters", master.letters);
    field("computerPlayers", master.computerPlayers);
    field("texts", master.texts);
    field("levels", master.levels);
    field("wheels", master.wheels);
}

Master::Master(const std::filesystem::path& resources) {
    const std::filesystem::path path = resources / "master" / "master.json";
    fields::read(platform::json::parse(platform::file::readText(path)), *this);
    // A master without items is taken as unusable, and the check comes before any map file is
    // opened.
    if (items.empty()) {
        throw std::runtime_error(path.string() + " holds no master data");
    }
    // The key picks the files: stage 3 reads Stage03Node.csv and Stage03Enemy.csv. A map that
    // fails to load ends the construction, so no Master is left with half its maps.
    for (auto& [id, stage] : stages) {
        stage.map = StageMap(resources, id);
    }
}

const Master::Goods& Master::goods(int id) const {
    if (items.contains(id)) {
        return items.at(id);
    }
    return cards.contains(id) ? cards.at(id) : tools.at(id);
}

const Master::Goods& Master::goods(std::string_view name) const {
    // The stated return type turns a pointer to an Item or Card into one to Goods, so the three
    // results fit one list. Among equal names in a table the lowest id wins.
    const auto findIn = [&](const auto& table) -> const Goods* {
        const auto row = std::ranges::find_if(table, [&](const auto& entry) { return entry.second.name == name; });
        return row == table.end() ? nullptr : &row->second;
    };
    // The three searches are done before the loop starts. On a shared name an item goes before a
    // card, and a card before a tool.
    for (const Goods* found : {findIn(items), findIn(cards), findIn(tools)}) {
        if (found != nullptr) {
            return *found;
        }
    }
    throw std::out_of_range("nothing is called " + std::string(name));
}

} // namespace server
