/*
 * Adds the node's details to a player on the stage. Identifier, node, name and field unit are not
 * touched, so they survive each refresh.
 */
#include "game/model/datas/FriendInformation.h"

#include "game/core/Utility.h"

namespace game {

void FriendInformation::setData(const Value& row) {
    itemTrunkList = row["itemTrunkList"];
    cardTrunkList = row["cardTrunkList"];
    itemTrunkNum = row["itemTrunkNum"].toInt();
    cardTrunkNum = row["cardTrunkNum"].toInt();
    // One number from the row feeds both level fields.
    lv = openStageStatusLevel = row["openStageStatusLevel"].toInt();
    itemComplete = Utility::percentage(row["itemNum"].toInt(), row["itemNumAll"].toInt());
    // Only a plain no allows a request.
    isRequestFriend = !row["isRequestFriend"].equalsZero();
    isPresentRequest = !row["isPresentRequest"].equalsZero();
    isFriend = row["isFriend"].toBool();
}

} // namespace game
