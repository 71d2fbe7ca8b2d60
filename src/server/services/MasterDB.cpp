/*
 * Builds the single answer that carries the master data to the client: a record of tables made
 * from the server's maps, with the game rules alongside as settings. Small converters turn one
 * entry into one row, and rowsOf runs such a converter over a whole map. Items and rewards have
 * loops of their own, because one entry there can give several rows. Nothing in the answer is read
 * from the player, and nothing is changed by asking for it.
 */
#include "server/rules/Holdings.h"
#include "server/rules/Stamina.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {

namespace {

// The stamina interval is the stamina rules' own constant rather than a field of Rules, so the
// client is told the figure those rules define.
Value config(const Master::Rules& rules) {
    return Value::record({{"APL_VERSION_ANDROID", rules.version},
                          {"APL_ANDROID_DLURL", ""},
                          {"APL_VERSION_IOS", rules.version},
                          {"APL_IOS_DLURL", ""},
                          {"MOVE_EXPEND_STAMINA", rules.stepStamina},
                          {"SEARCH_EXPEND_STAMINA", rules.searchStamina},
                          {"MOVE_SPEED_COEF_PLAYER", rules.playerPace},
                          {"MOVE_SPEED_COEF_AI", rules.enemyPace},
                          {"SEARCH_SPEED_COEF_PLAYER", rules.searchSeconds},
                          {"ITEM_LIMIT_VALUE", rules.maxItemSlots},
                          {"ITEM_TRUNK_LIMIT_SLOT", rules.maxItemSlots},
                          {"CARD_LIMIT_VALUE", rules.maxCardSlots},
                          {"CARD_TRUNK_LIMIT_SLOT", rules.maxCardSlots},
                          {"STAMINA_RECOVERY_INTERVAL_TIME", stamina::SECONDS_PER_POINT},
                          {"FRIEND_MAX", rules.maxFriends}});
}

// Leaves the id out, because item rows carry it as item_id while priced rows carry it as id.
Value goodsRow(const Master::Goods& goods) {
    return Value::record({{"name", goods.name}, {"memo", goods.memo}, {"rarity", goods.rarity}});
}

Value pricedRow(const Master::Goods& goods) {
    return goodsRow(goods).set("id", goods.id).set("price", goods.price);
}

/// Two rows for each item, which differ in grade and price.
Value itemRows(const Master& master) {
    Value rows = Value::list();
    for (const auto& entry : master.items) {
        const Master::Item& item = entry.second;
        const int recipe = recipeIdOf(item.id);
        // A recipe_id of 0 tells the client that no recipe makes this item; the computed id is
        // sent only if the master data has such a recipe.
        Value row = goodsRow(item).merge(Value::record({{"item_id", item.id},
                                                        {"category_id", item.category},
                                                        {"recipe_id", master.recipes.contains(recipe) ? recipe : 0},
                                                        {"buyMoney", 0}}));
        const auto yieldsIt = [&](const std::vector<int>& ids) { return std::ranges::count(ids, item.id) > 0; };
        int places = 0;
        for (const auto& [id, stage] : master.stages) {
            // Packs the stages that yield the item into the lowest numbered keys and leaves 0 in
            // the rest. With stages 1, 2 and 3 and an item found in 2 and 3, the keys end up as 2,
            // 3, 0. This relies on ids that rise from 1: the count of places then never runs ahead
            // of the current id, so setting a key to 0 cannot wipe a place filled earlier.
            row.set("getStageId" + std::to_string(id), 0);
            if (std::ranges::any_of(stage.items, [&](const auto& place) { return yieldsIt(place.second); })) {
                row.set("getStageId" + std::to_string(++places), id);
            }
        }
        for (const int star : {0, 1}) {
            rows.push(row.set("isStar", star).set("saleMoney", holdings::salePrice(master, item.id, star == 1)));
        }
    }
    return rows;
}

Value recipeRow(const Master& master, const Master::Recipe& recipe) {
    // A recipe has no texts of its own here; name, memo and category are its product's. The lookup
    // throws if the product is not among the items.
    const Master::Item& product = master.items.at(recipe.product);
    Value row = Value::record({{"id", recipe.id},
                               {"name", product.name},
                               {"memo", product.memo},
                               {"category_id", product.category},
                               {"synthesisMoney", recipe.cost},
                               {"buyMoney", recipe.price},
                               {"saleMoney", 0}});
    int place = 0;
    for (const Amount& material : recipe.materials) {
        // Keys count from 1, so a second material with id 7 and count 3 becomes mt_id2 = 7 and
        // mt_id2_num = 3. Places beyond the last material get no key at all.
        const std::string key = "mt_id" + std::to_string(++place);
        row.set(key, material.id).set(key + "_num", material.count);
    }
    return row;
}

Value rewardRows(const Master& master) {
    Value rows = Value::list();
    for (const auto& [id, letter] : master.letters) {
        // A letter with two gifts gives two rows with the same rewardId, and one without gifts
        // gives none.
        for (const Reward& gift : letter.gives) {
            rows.push(Value::record({{"rewardId", id},
                                     {"type", static_cast<int>(gift.type)},
                                     {"contentId", gift.id},
                                     {"num", gift.count}}));
        }
    }
    return rows;
}

/// One row for each entry of a table keyed by id, in the order of the ids.
template <class Table, class Convert>
Value rowsOf(const Table& table, Convert convert) {
    return Value::listOf(table, [&](const auto& entry) { return convert(entry.second); });
}

} // namespace

Value getMasterDB(Call& call) {
    const Master& master = call.master;
    const auto stageRow = [](const Master::Stage& stage) {
        // A stage's id doubles as the level that opens it.
        return Value::record({{"id", stage.id}, {"name", stage.name}, {"openStageStatusLevel", stage.id}});
    };
    const auto cardRow = [](const Master::Card& card) { return pricedRow(card).set("type", card.type); };
    // Takes the whole map entry, since a text's id is only its key; rowsOf would pass on the value
    // alone.
    const auto textRow = [](const auto& text) { return Value::record({{"id", text.first}, {"text", text.second}}); };
    return Value::record({
        {"config", config(master.rules)},
        {"stage", rowsOf(master.stages, stageRow)},
        {"item", itemRows(master)},
        {"recipe", rowsOf(master.recipes, [&](const auto& row) { return recipeRow(master, row); })},
        {"card", rowsOf(master.cards, cardRow)},
        {"tool", rowsOf(master.tools, pricedRow)},
        {"shop", Value::list()},
        {"reward", rewardRows(master)},
        {"text", Value::listOf(master.texts, textRow)},
    });
}

} // namespace server
