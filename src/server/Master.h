#pragma once

#include "server/Player.h"
#include "server/Random.h"
#include "server/StageMap.h"

#include <string_view>

namespace server {

constexpr int TOOL_BARRIER = 40001;
constexpr int TOOL_KAIHUKUA = 40002;
constexpr int TOOL_KAIHUKUB = 40003;
constexpr int TOOL_WARP = 40004;
constexpr int TOOL_TAKUHAI = 40005;
constexpr int TOOL_TRUNKITEM = 40006;
constexpr int TOOL_TRUNKCARD = 40007;
/// The shop of the client counts on this.
constexpr int SLOTS_PER_EXPANSION = 10;

constexpr int SYMBOL_COUNT = 20;
/// The item that is star symbol `number`, from 1.
constexpr int symbolId(int number) {
    return 11900 + number;
}
constexpr bool isSymbol(int id) {
    return id >= symbolId(1) && id <= symbolId(SYMBOL_COUNT);
}
/// The recipe that makes an item, if any does.
constexpr int recipeIdOf(int itemId) {
    return itemId + 10000;
}

/// What a slot of the roulette holds.
enum Outcome { FAILURE, SUCCESS, BIG_SUCCESS, MIRACLE };

enum class RewardType { Coins = 1, Item, Tool, Gems, Card, Recipe };

struct Reward {
    RewardType type = RewardType::Coins;
    /// 0 for coins and gems.
    int id = 0;
    int count = 0;
};

/// So many pieces of one item.
struct Amount {
    int id = 0;
    int count = 0;
};

/// The game's tables and rules, as baked from content/master, where each field is explained. It never changes.
struct Master {
    /// What items, cards and tools have in common.
    struct Goods {
        int id = 0;
        std::string name;
        std::string memo;
        int rarity = 1;
        /// An item sells for so many coins; a card or a tool costs so many gems.
        int price = 0;
    };
    struct Item : Goods {
        int category = 0;
    };
    struct Card : Goods {
        int type = 0;
        Outcome from = FAILURE;
        Outcome to = SUCCESS;
        int degrees = 0;
    };
    struct Recipe {
        int id = 0;
        int product = 0;
        std::vector<Amount> materials;
        int cost = 0;
        int price = 0;
        /// The stage that sells it; 0 for one that comes by mail.
        int stage = 0;
        std::vector<int> after;
        int successes = 0;
        int bigSuccesses = 0;
        int searches = 0;
        bool hidden = false;
    };
    struct Stage {
        int id = 0;
        std::string name;
        /// By node: what a search may find, and the recipes on sale.
        std::map<int, std::vector<int>> items;
        std::map<int, std::vector<int>> cards;
        std::map<int, std::vector<int>> towns;
        StageMap map;
    };
    struct Quest {
        enum class Kind { Tutorial, Event, Daily };

        int id = 0;
        Kind kind = Kind::Daily;
        int level = 0;
        Range progress;
        Amount wants;
        bool star = false;
        Reward gives;
    };
    struct Letter {
        int id = 0;
        std::string title;
        std::string text;
        int progress = 0;
        int level = 0;
        std::vector<Reward> gives;
        int requestFrom = 0;
    };
    struct ComputerPlayer {
        int id = 0;
        std::string name;
        bool isFriend = false;
        int symbols = 0;
        int items = 0;
        int coins = 0;
        int stage = 0;
        std::vector<int> rucksack;
    };
    struct Level {
        int symbol = 0;
        int progress = 0;
        int area = 0;
        int planet = 0;
        bool ending = false;
    };
    struct Wheel {
        int rarity = 0;
        /// An outcome for each degree.
        std::vector<int> slots;
    };
    struct Rules {
        std::string version;
        std::string startName;
        int startItemSlots = 0;
        int startCardSlots = 0;
        int maxItemSlots = 0;
        int maxCardSlots = 0;
        int maxStamina = 0;
        int stepStamina = 0;
        int searchStamina = 0;
        double playerPace = 0;
        double enemyPace = 0;
        int searchSeconds = 0;
        Range itemFinds;
        Range cardFinds;
        std::vector<int> findWeights;
        Range steals;
        int barrierCharges = 0;
        int awaySeconds = 0;
        int awayRaids = 0;
        int bonusSeconds = 0;
        Range bonusCoins;
        Range bonusGems;
        int bonusGemsPercent = 0;
        int maxFriends = 0;
        int dailyQuests = 0;
        std::vector<int> pieces;
        int starPrice = 0;
    };
    struct Tutorial {
        int node = 0;
        std::vector<int> finds;
        int recipe = 0;
        int card = 0;
        std::vector<int> withheld;
    };

    /// Reads master/ and map/ below the folder of the baked resources. Throws when it cannot.
    explicit Master(const std::filesystem::path& resources);

    /// The item, card or tool with that id or name. Both throw `std::out_of_range` when there is none.
    const Goods& goods(int id) const;
    const Goods& goods(std::string_view name) const;

    Rules rules;
    Tutorial tutorial;
    std::map<int, Item> items;
    std::map<int, Recipe> recipes;
    std::map<int, Card> cards;
    std::map<int, Goods> tools;
    std::map<int, Stage> stages;
    std::map<int, Quest> quests;
    std::map<int, Letter> letters;
    std::map<int, ComputerPlayer> computerPlayers;
    std::map<int, std::string> texts;
    std::vector<Level> levels;
    std::vector<Wheel> wheels;
};

} // namespace server
