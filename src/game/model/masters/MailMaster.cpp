/*
 * Groups the reward rows by `rewardId`: the first row of an identifier creates its group, and
 * later ones join it in the order they came.
 */
#include "game/model/masters/MailMaster.h"

#include "platform/base/Value.h"

namespace game {

void MailMaster::setData(const Value& datas) {
    clear();
    for (const Value& row : datas.items()) {
        const int rewardId = row["rewardId"].toLeadingInt();
        Ref<MailRewardData> group = map.get(rewardId);
        if (!group) {
            group = make<MailRewardData>();
            group->rewardId = rewardId;
            map.set(rewardId, group);
        }
        // The map shares this record, so it sees the new row too.
        group->items.push_back(
            {row["type"].toLeadingInt(), row["contentId"].toLeadingInt(), row["num"].toLeadingInt()});
    }
}

} // namespace game
