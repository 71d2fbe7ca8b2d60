#pragma once

#include "game/Prelude.h"

#include <array>

namespace game {

/// The server's tuning values, as the master data brought them.
class ConfigData {
public:
    ConfigData() = delete;

    /// Takes every value but the two versions from the master data's `config`.
    static void setData(const Value& config);
    /// Back to the state before the master data.
    static void reset();

    /// How many steps of a move the stamina pays for: none when it is below one step's cost, and where steps are
    /// free, as many as anyone could walk.
    static int affordableSteps(int stamina);

    /// The newest versions; only the one for this client is filled.
    static std::string APL_VERSION_IOS;
    static std::string APL_VERSION_ANDROID;

    /// The rucksack sizes at which the shop stops selling expansions, and those that one purchase may reach.
    static int CARD_LIMIT_VALUE;
    static int ITEM_LIMIT_VALUE;
    static int CARD_TRUNK_LIMIT_SLOT;
    static int ITEM_TRUNK_LIMIT_SLOT;

    static int MOVE_EXPEND_STAMINA;
    static int SEARCH_EXPEND_STAMINA;
    static int STAMINA_RECOVERY_INTERVAL_TIME;
    static double MOVE_SPEED_COEF_AI;
    static double MOVE_SPEED_COEF_PLAYER;
    static int SEARCH_SPEED_COEF_PLAYER;

    static int FRIEND_MAX;
    static int RESERVE_MESSAGE_LIMIT;
    /// By rarity, from 1 to 6.
    static std::array<int, 7> SYNTHESIS_COST;
};

} // namespace game
