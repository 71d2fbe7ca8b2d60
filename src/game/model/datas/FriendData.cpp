/*
 * Fills a friend from a row of the homes list; `id`, `requestId` and `stageId` are left alone.
 */
#include "game/model/datas/FriendData.h"

#include "game/core/Utility.h"
#include "game/model/transmission/IdList.h"
#include "platform/base/Value.h"

namespace game {

void FriendData::setHomeData(const Value& row) {
    friendId = row["friendId"].toInt();
    homeBonus = row["homeBonus"].toInt();
    name = row["name"].toText();
    lv = row["openStageLevel"].toInt();
    itemNum = row["itemNum"].toInt();
    itemNumAll = row["itemNumAll"].toInt();
    // Works on the two counts just stored, so it has to follow them.
    itemComplete = Utility::percentage(itemNum, itemNumAll);
    symbol = IdList::read(row["symbol"]);
}

} // namespace game
