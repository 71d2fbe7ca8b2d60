/*
 * Replays the player's progress on the converted master data and throws a ContentError at the
 * first thing that is out of reach. itemsAtLevel computes the set of items for one area level;
 * checkReach holds such sets against the symbols of the levels, the item list and the quests, in
 * that order. The level loop leaves `area` at the highest level, which the item check then uses,
 * so the loop has to run first.
 */
#include "bake/master/Reach.h"

#include <algorithm>

namespace bake::master {

using platform::Value;

namespace {

/// Every item that a player of that area level can find or make, given time.
std::set<int> itemsAtLevel(const Value& master, int level, bool searchNewestStage) {
    std::set<int> items;
    // Without the newest stage, level 3 collects from stages 1 and 2, while recipes of stage 3
    // still count further down.
    for (int stage = 1; stage <= (searchNewestStage ? level : level - 1); ++stage) {
        for (const Value::Member& node : master["stages"][stage]["items"].members()) {
            for (const Value& id : node.value.items()) {
                items.insert(id.toInt());
            }
        }
    }
    // An entry may be a bare id or a record with an `id`.
    const auto held = [&](const Value& id) { return items.contains((id.isRecord() ? id["id"] : id).toInt()); };
    // Repeats until a pass adds nothing, because a product may be a material of a recipe that the
    // same pass has already gone by. The set never shrinks, so the loop ends.
    for (size_t before = 0; before != items.size();) {
        before = items.size();
        for (const auto& [id, recipe] : master["recipes"].members()) {
            if (recipe["stage"].toInt() <= level && std::ranges::all_of(recipe["materials"].items(), held) &&
                std::ranges::all_of(recipe["after"].items(), held)) {
                items.insert(recipe["product"].toInt());
            }
        }
    }
    return items;
}

} // namespace

void checkReach(const Value& master, const Path& folder) {
    const auto nameOf = [&](const Value& id) { return master["items"][id.toInt()]["name"].toText(); };

    int area = 1;
    for (const Value& level : master["levels"].items()) {
        if (level["area"].toInt() == 0) {
            continue;
        }
        const Value& symbol = level["symbol"];
        // `area` is still the level being left here: the first entry that counts must lead to 2,
        // the next to 3.
        if (level["area"].toInt() != area + 1) {
            throw ContentError(folder / "rules.toml", nameOf(symbol), "the area levels must rise by one");
        }
        if (!itemsAtLevel(master, area, true).contains(symbol.toInt())) {
            throw ContentError(folder / "recipes.toml", nameOf(symbol),
                               "cannot be made at area level " + std::to_string(area));
        }
        if (itemsAtLevel(master, area, false).contains(symbol.toInt())) {
            throw ContentError(folder / "recipes.toml", nameOf(symbol),
                               "needs nothing from stage " + std::to_string(area));
        }
        ++area;
    }

    const std::set<int> all = itemsAtLevel(master, area, true);
    // Raw materials first: a missing one is the cause of all that cannot be made from it.
    for (const bool made : {false, true}) {
        for (const auto& [id, item] : master["items"].members()) {
            // The recipe for an item is looked up under the item's id plus 10000, so item 10007
            // has recipe 20007.
            if (master["recipes"].has(item["id"].toInt() + 10000) == made && !all.contains(item["id"].toInt())) {
                throw ContentError(folder / "items.toml", nameOf(item["id"]), "can be had nowhere");
            }
        }
    }
    for (const auto& [id, quest] : master["quests"].members()) {
        const Value& wanted = quest["wants"]["id"];
        // A quest of level 0 is judged like one of level 1, since stages are counted from 1.
        if (!itemsAtLevel(master, std::max(1, quest["level"].toInt()), true).contains(wanted.toInt())) {
            throw ContentError(folder / "quests.toml", id, nameOf(wanted) + " cannot be had at the quest's level");
        }
        if (quest["star"].toBool() && !master["recipes"].has(wanted.toInt() + 10000)) {
            throw ContentError(folder / "quests.toml", id, "only what is synthesised comes in star grade");
        }
    }
}

} // namespace bake::master
