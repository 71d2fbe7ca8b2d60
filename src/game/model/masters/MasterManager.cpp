/*
 * Checks the client's version, fills the settings, the speeds and the master tables from one
 * answer, and then serves lookups by type, identifier range or reward code. The lookups return the
 * master's own records, so whoever wants to change one must clone it first, as `convertBaseData`
 * does.
 */
#include "game/model/masters/MasterManager.h"

#include "game/config/ConfigData.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/types/ItemId.h"
#include "game/model/types/RewardType.h"
#include "platform/base/Text.h"

#include <cmath>

namespace game {

namespace {

// Weighs up to four parts into one comparable number: "1.2.3" gives 100000000 + 200000 + 300 =
// 100200300. The order holds while the second and third parts stay below 1000 and the fourth below
// 100. A first part of 22 would already overflow 32 bits.
std::int64_t versionNumber(std::string_view version) {
    constexpr std::int64_t WEIGHTS[] = {100000000, 100000, 100, 1};
    const auto parts = text::split(version, ".");
    std::int64_t number = 0;
    for (size_t i = 0; i < std::min(parts.size(), std::size(WEIGHTS)); ++i) {
        number += text::leadingInt(parts[i]) * WEIGHTS[i];
    }
    return number;
}

bool checkVersion(const Value& config) {
    const bool ios = GameConfig::CLIENT == ClientType::IOS;
    // A reference, so the newest version is stored in `ConfigData` even when the check fails.
    std::string& newest = ios ? ConfigData::APL_VERSION_IOS : ConfigData::APL_VERSION_ANDROID;
    newest = config[ios ? "APL_VERSION_IOS" : "APL_VERSION_ANDROID"].toText();
    if (versionNumber(newest) <= versionNumber(GameConfig::VER)) {
        return true;
    }
    GameConfig::gameLogic->systemUpdate("新Ver:" + newest + "（旧Ver:" + std::string(GameConfig::VER) + ")",
                                        config[ios ? "APL_IOS_DLURL" : "APL_ANDROID_DLURL"].toText());
    return false;
}

/// A duration that is missing, no number or not above 0 leaves the default in place.
template <class Number>
void overrideDuration(Number& duration, Number value) {
    if (std::isfinite(value) && value > 0) {
        duration = value;
    }
}

void applySpeeds() {
    // The test mode has fixed values and ignores the server's.
    if (GameConfig::moveTestMode) {
        GameConfig::timePitch = 300;
        GameConfig::playerSpeed = 0.5;
        GameConfig::searchTime = 10;
        GameConfig::enemySpeed = 1;
        return;
    }
    GameConfig::timePitch = 1000;
    overrideDuration(GameConfig::playerSpeed, ConfigData::MOVE_SPEED_COEF_PLAYER);
    overrideDuration(GameConfig::searchTime, ConfigData::SEARCH_SPEED_COEF_PLAYER);
    overrideDuration(GameConfig::enemySpeed, ConfigData::MOVE_SPEED_COEF_AI);
}

/// The answers differ in what they call a row's identifier and count.
int readFirstOf(const Value& row, std::initializer_list<std::string_view> keys) {
    // Presence decides, not the value: with "hold" 0 and "num" 5, the count is 0.
    for (const std::string_view key : keys) {
        if (row.has(key)) {
            return row[key].toLeadingInt();
        }
    }
    return 0;
}

} // namespace

// When the version check fails, the tables and speeds are left as they were.
bool MasterManager::setMasterData(const Value& answer) {
    if (!checkVersion(answer["config"])) {
        return false;
    }
    ConfigData::setData(answer["config"]);
    // Reads `ConfigData`, so it has to follow `setData`.
    applySpeeds();

    // The order matters: items take place names from the stages, recipes are given the items, and
    // linking needs both tables.
    stageMaster.setData(answer["stage"]);
    itemMaster.setData(answer["item"], stageMaster);
    recipeMaster.setData(answer["recipe"], itemMaster);
    cardMaster.setData(answer["card"]);
    toolMaster.setData(answer["tool"]);
    shopMaster.setData(answer["shop"]);
    mailMaster.setData(answer["reward"]);
    messageMaster.setData(answer["text"]);
    linkRecipes();
    return true;
}

// Joins each item and its recipe in both directions. The recipe's side is weak, so the pair does
// not keep itself alive. If two items name one recipe, the later item becomes its product.
void MasterManager::linkRecipes() {
    for (const auto& item : itemMaster.list) {
        if (const auto recipe = recipeMaster.map.get(item->recipe)) {
            recipe->itemData = item;
            item->recipeData = recipe;
        }
    }
}

Ref<BaseData> MasterManager::find(ItemType type, int id) const {
    switch (type) {
    case ItemType::Item:
        return itemMaster.map.get(id);
    case ItemType::Recipe:
        return recipeMaster.map.get(id);
    case ItemType::Card:
        return cardMaster.map.get(id);
    case ItemType::Tool:
        return toolMaster.map.get(id);
    default:
        return nullptr;
    }
}

Ref<BaseData> MasterManager::getItem(int itemId) const {
    constexpr std::pair<int, ItemType> RANGE_ENDS[] = {{ItemId::RECIPE_BASE, ItemType::Item},
                                                       {ItemId::CARD_BASE, ItemType::Recipe},
                                                       {ItemId::TOOL_BASE, ItemType::Card},
                                                       {ItemId::END, ItemType::Tool}};
    // The ends must rise, because the first one above the identifier decides. `CARD_BASE` itself
    // is not below the recipes' end, so it is sought among the cards; from `END` on the result is
    // null.
    for (const auto& [end, type] : RANGE_ENDS) {
        if (itemId < end) {
            return find(type, itemId);
        }
    }
    return nullptr;
}

Ref<BaseData> MasterManager::getReward(int rewardType, int contentId) const {
    constexpr std::pair<int, ItemType> TABLES[] = {{RewardType::ITEM, ItemType::Item},
                                                   {RewardType::TOOL, ItemType::Tool},
                                                   {RewardType::CARD, ItemType::Card},
                                                   {RewardType::RECIPE, ItemType::Recipe}};
    // The code alone picks the table; unlike in `getItem`, the identifier's range plays no part.
    for (const auto& [code, type] : TABLES) {
        if (rewardType == code) {
            return find(type, contentId);
        }
    }
    return nullptr;
}

std::vector<Ref<BaseData>> MasterManager::convertBaseData(const Value& datas, ItemType type) const {
    std::vector<Ref<BaseData>> records;
    for (const Value& row : datas.items()) {
        if (const auto known = find(type, readFirstOf(row, {"item_id", "card_id", "recipe_id", "cid", "id"}))) {
            // Only items have a star grade; other types are counted as normal whatever the row
            // says.
            const bool star = type == ItemType::Item && row["isStar"].toNumber() == 1;
            records.push_back(known->clone());
            // Each row yields its own record, so an item held in both grades comes out twice, and
            // `UserData::addToItemBox` joins the two.
            records.back()->num[star ? BaseData::STAR : BaseData::NORMAL] = readFirstOf(row, {"hold", "num"});
        }
    }
    return type == ItemType::Tool ? arrangeTools(records) : records;
}

std::vector<Ref<BaseData>> MasterManager::arrangeTools(const std::vector<Ref<BaseData>>& tools) const {
    IdMap<BaseData> held;
    for (const auto& tool : tools) {
        held.set(tool->id, tool);
    }
    const auto countOf = [&](int id) { return held.contains(id) ? held.get(id)->num[0] : 0; };

    // With 2 of the first drink and 3 of the second, this is 5. The sum is made in `double`, so
    // two large counts cannot overflow an `int`.
    const int drinks = toInt(1.0 * countOf(GameConfig::TOOL_KAIHUKUA) + countOf(GameConfig::TOOL_KAIHUKUB));
    Ref<BaseData> allDrinks;
    // The total goes on a fresh clone of the second drink, even if only the first is held. The
    // first drink's record keeps its own count.
    if (const auto drink = toolMaster.map.get(GameConfig::TOOL_KAIHUKUB); drink && drinks > 0) {
        allDrinks = drink->clone();
        allDrinks->num[0] = drinks;
    }
    // Without drinks this stores null, which the loop below passes over.
    held.set(GameConfig::TOOL_KAIHUKUB, allDrinks);

    std::vector<Ref<BaseData>> arranged;
    // This list sets the order and also filters: a tool that is not named here does not reach the
    // item box.
    for (const int id :
         {GameConfig::TOOL_KAIHUKUA, GameConfig::TOOL_KAIHUKUB, GameConfig::TOOL_BARRIER, GameConfig::TOOL_WARP,
          GameConfig::TOOL_TAKUHAI, GameConfig::TOOL_TRUNKITEM, GameConfig::TOOL_TRUNKCARD}) {
        if (const auto tool = held.get(id)) {
            arranged.push_back(tool);
        }
    }
    return arranged;
}

} // namespace game
