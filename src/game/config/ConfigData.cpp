#include "game/config/ConfigData.h"

#include "platform/base/Text.h"
#include "platform/base/Value.h"

#include <limits>

namespace game {

namespace {

double readReal(const Value& value) {
    const std::string written = value.toText();
    return text::trim(written).empty() ? std::numeric_limits<double>::quiet_NaN() : text::parseNumber(written);
}

} // namespace

std::string ConfigData::APL_VERSION_IOS;
std::string ConfigData::APL_VERSION_ANDROID;
int ConfigData::CARD_LIMIT_VALUE;
int ConfigData::ITEM_LIMIT_VALUE;
int ConfigData::CARD_TRUNK_LIMIT_SLOT;
int ConfigData::ITEM_TRUNK_LIMIT_SLOT;
int ConfigData::MOVE_EXPEND_STAMINA;
int ConfigData::SEARCH_EXPEND_STAMINA;
int ConfigData::STAMINA_RECOVERY_INTERVAL_TIME;
double ConfigData::MOVE_SPEED_COEF_AI;
double ConfigData::MOVE_SPEED_COEF_PLAYER;
int ConfigData::SEARCH_SPEED_COEF_PLAYER;
int ConfigData::FRIEND_MAX;
int ConfigData::RESERVE_MESSAGE_LIMIT;
std::array<int, 7> ConfigData::SYNTHESIS_COST;

void ConfigData::setData(const Value& config) {
    CARD_LIMIT_VALUE = config["CARD_LIMIT_VALUE"].toLeadingInt();
    ITEM_LIMIT_VALUE = config["ITEM_LIMIT_VALUE"].toLeadingInt();
    CARD_TRUNK_LIMIT_SLOT = config["CARD_TRUNK_LIMIT_SLOT"].toLeadingInt();
    ITEM_TRUNK_LIMIT_SLOT = config["ITEM_TRUNK_LIMIT_SLOT"].toLeadingInt();
    MOVE_EXPEND_STAMINA = config["MOVE_EXPEND_STAMINA"].toLeadingInt();
    SEARCH_EXPEND_STAMINA = config["SEARCH_EXPEND_STAMINA"].toLeadingInt();
    STAMINA_RECOVERY_INTERVAL_TIME = config["STAMINA_RECOVERY_INTERVAL_TIME"].toLeadingInt();
    MOVE_SPEED_COEF_AI = readReal(config["MOVE_SPEED_COEF_AI"]);
    MOVE_SPEED_COEF_PLAYER = readReal(config["MOVE_SPEED_COEF_PLAYER"]);
    SEARCH_SPEED_COEF_PLAYER = config["SEARCH_SPEED_COEF_PLAYER"].toLeadingInt();
    FRIEND_MAX = config["FRIEND_MAX"].toLeadingInt();
    RESERVE_MESSAGE_LIMIT = config["RESERVE_MESSAGE_LIMIT"].toLeadingInt();
    for (size_t rarity = 1; rarity < SYNTHESIS_COST.size(); ++rarity) {
        SYNTHESIS_COST[rarity] = config["SYNTHESIS_COST_RARITY_" + std::to_string(rarity)].toLeadingInt();
    }
}

void ConfigData::reset() {
    APL_VERSION_IOS.clear();
    APL_VERSION_ANDROID.clear();
    setData({});
}

int ConfigData::affordableSteps(int stamina) {
    // Stamina below one step's cost pays for none, even where steps are free and the stamina has fallen below 0. A
    // division cut toward zero would give a negative count at or below minus one step's cost, and the Earth page, which
    // opens the stamina dialog only on a count of 0, would start a move with no stop in reach.
    if (stamina < MOVE_EXPEND_STAMINA) {
        return 0;
    }
    return MOVE_EXPEND_STAMINA > 0 ? stamina / MOVE_EXPEND_STAMINA : std::numeric_limits<int>::max();
}

} // namespace game
