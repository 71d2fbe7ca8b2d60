/*
 * Spreads a status answer over the player's record and then over the screens that show it. Clocks,
 * purchase limits, plain numbers and item progress are stored in turn, with the header time and
 * the home level passed on as soon as their values are in. The remaining views are refreshed last,
 * so they find the whole record up to date.
 */
#include "game/model/datas/PlayerStatus.h"

#include "game/core/GameConfig.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Ranking.h"
#include "game/view/ui/home/SymbolBalloon.h"
#include "game/view/ui/home/Zevudize.h"
#include "platform/base/Loop.h"
#include "platform/base/Value.h"

#include <algorithm>

namespace game {

void PlayerStatus::setData(const Value& answer) {
    const Value& status = answer["player_status"];
    setClocks(status);
    GameConfig::mainView->drawTime();
    setDayBuyLimits(answer["dayBuyLimitToolList"]);
    setScalars(status);
    // `setScalars` has to run first, as it stores the level used here.
    PageManager::zevudize->setLevel(homeLevel);
    setItemStatuses(status["itemList"]);

    PageManager::basic->setUser();
    PageManager::home->ranking->setData(answer);
    PageManager::home->symbolBalloon->setData();
}

// Server times come in seconds and are kept in milliseconds: 1000 becomes 1000000. A time of zero
// or less changes nothing.
void PlayerStatus::setClocks(const Value& status) {
    // Only the first login time is taken, so `logindate` and `loginStartTime` remain a matching
    // pair of server and local time.
    if (const double login = status["ps_logindate"].toNumber(); login > 0 && logindate == 0) {
        logindate = login * 1000;
        loginStartTime = Loop::now();
    }
    if (const double access = status["ps_stamina_lastaccess"].toNumber(); access > 0) {
        staminaLastaccess = access * 1000;
        // Restarting the local clock would restart the minute that the header is counting.
        if (startTime == 0) {
            startTime = Loop::now();
        }
    }
}

void PlayerStatus::setDayBuyLimits(const Value& rows) {
    // The answer replaces all limits. If an identifier comes twice, the later row wins.
    dayBuyLimitToolMap.clear();
    for (const Value& row : rows.items()) {
        auto limit = make<DayBuyLimitTool>();
        limit->id = row["id"].toInt();
        limit->isBuy = row["isBuy"].toInt();
        limit->buyRemainTime = row["buyRemainTime"].toNumber();
        dayBuyLimitToolMap.set(limit->id, limit);
    }
}

void PlayerStatus::setScalars(const Value& status) {
    pid = status["ps_pid"].toInt();
    pname = status["ps_pname"].toText();
    level = status["ps_level"].toInt();
    money = status["ps_money"].toInt();
    spica = status["ps_kakinstone"].toInt();
    staminaMax = status["ps_staminamax"].toInt();
    staminaNow = status["ps_staminanow"].toInt();
    cardTrunkLimit = status["ps_cardTrunkLimit"].toInt();
    itemTrunkLimit = status["ps_itemTrunkLimit"].toInt();
    openStageStatusLevel = status["ps_openStageStatusLevel"].toInt();
    seasonId = status["season_id"].toInt();
    month = status["month"].toInt();
    barrierNum = status["ps_barrierNum"].toInt();
    homeLevel = status["homeLevel"].toInt();
}

// Rebuilds the picture book from scratch. List and map share the same entries: the list keeps the
// order of first appearance, the map finds them by identifier.
void PlayerStatus::setItemStatuses(const Value& rows) {
    itemStatusList.clear();
    itemStatusMap.clear();
    for (const Value& row : rows.items()) {
        const int id = row["itemId"].toInt();
        Ref<ItemStatus> entry = itemStatusMap.get(id);
        // Only an item's first row creates the entry and sets its recipe status. Rows for item 7
        // with `isGetItem` 0 and then 1 give one entry that counts as obtained, adding 1 to
        // `itemGetNum`.
        if (!entry) {
            entry = make<ItemStatus>();
            entry->id = id;
            entry->recipeStatus = row["recipeStatus"].toInt();
            // Cloned so that changes to the entry's item do not reach the master's record.
            if (const auto item = GameConfig::master->itemMaster.map.get(id)) {
                entry->itemData = item->cloneAs<ItemData>();
            }
            itemStatusMap.set(id, entry);
            itemStatusList.push_back(entry);
        }
        // An item comes once for each grade, and either of them counts.
        entry->isGetItem = entry->isGetItem || row["isGetItem"].toBool();
    }
    // Counted after the loop, over entries rather than rows, because a later row can still turn
    // the flag on and two grades must count once.
    itemGetNum =
        static_cast<int>(std::ranges::count_if(itemStatusList, [](const auto& entry) { return entry->isGetItem; }));
    // Set even when the list was empty, so it tells "received" from "has items".
    hasItemStatuses = true;
}

} // namespace game
