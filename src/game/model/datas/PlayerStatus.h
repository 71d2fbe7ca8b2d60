#pragma once

#include "game/model/IdMap.h"
#include "game/model/datas/DayBuyLimitTool.h"
#include "game/model/datas/ItemStatus.h"

namespace game {

/// The player's own state as the server last reported it. Screens update single fields from their own answers.
class PlayerStatus : public Object {
public:
    /// Refills the record from a player status answer, and refreshes the header, the planet, the ranking and the hint.
    void setData(const Value& answer);

    int pid = 0;
    std::string pname;
    int level = 0;
    /// The area level: how many stages are open. This is the level that the header shows.
    int openStageStatusLevel = 0;
    /// The planet level.
    int homeLevel = 0;
    /// Coins and gems.
    int money = 0;
    int spica = 0;
    int staminaMax = 0;
    int staminaNow = 0;
    int seasonId = 0;
    int month = 0;
    int barrierNum = 0;
    int itemTrunkLimit = 0;
    int cardTrunkLimit = 0;

    // All the clocks count milliseconds.

    /// A moment on the server's clock, the wall clock when it was learnt, and the time since.
    double staminaLastaccess = 0;
    double startTime = 0;
    double localTime = 0;
    /// From `staminaLastaccess` to the next stamina point.
    double nextRecoveryStaminaSec = 0;
    /// The login on the server's clock, the wall clock when it was learnt, and the time since.
    double logindate = 0;
    double loginStartTime = 0;
    double loginLocalTime = 0;

    /// False until the first answer has filled the list and the maps.
    bool hasItemStatuses = false;
    /// The same entries, in the picture book's order and by item.
    std::vector<Ref<ItemStatus>> itemStatusList;
    IdMap<ItemStatus> itemStatusMap;
    /// How many of them have been obtained.
    int itemGetNum = 0;
    IdMap<DayBuyLimitTool> dayBuyLimitToolMap;

private:
    void setClocks(const Value& status);
    void setDayBuyLimits(const Value& rows);
    void setScalars(const Value& status);
    void setItemStatuses(const Value& rows);
};

} // namespace game
