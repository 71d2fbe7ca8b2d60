/*
 * Keeps the stamina figures and the other players of one synchronisation answer, and moves the
 * shared player status's stamina clock along with them.
 */
#include "game/model/datas/SyncData.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/FriendInformation.h"
#include "game/model/datas/UserData.h"
#include "platform/base/Loop.h"

namespace game {

namespace {

Ref<FriendInformation> readFriend(const Value& row) {
    if (!row.isRecord()) {
        return nullptr;
    }
    auto player = make<FriendInformation>();
    player->id = row["id"].toLeadingInt();
    player->node = row["node"].toLeadingInt();
    player->name = row["name"].toText();
    player->isFriend = row["isFriend"].toBool();
    return player;
}

} // namespace

void SyncData::setData(const Value& answer) {
    stamina_now = answer["stamina_now"].toInt();
    nextRecoveryStaminaSec = answer["nextRecoveryStaminaSec"].toInt();

    PlayerStatus& status = *GameConfig::userData->status;
    // The answer counts seconds and the status milliseconds, so 90 becomes 90000.
    status.nextRecoveryStaminaSec = answer["nextRecoveryStaminaSec"].toNumber() * 1000;
    status.staminaLastaccess = answer["cur_time"].toNumber() * 1000;
    status.startTime = Loop::now();

    friend_nodes.clear();
    for (const Value& row : answer["friend_nodes"].items()) {
        // A row that is no record goes in as null, so that later players keep their slot numbers.
        friend_nodes.push_back(readFriend(row));
    }
}

} // namespace game
