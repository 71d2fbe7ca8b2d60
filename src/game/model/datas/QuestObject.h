#pragma once

#include "game/Prelude.h"
#include "game/model/types/QuestStatus.h"

namespace game {

class BaseData;
class ItemData;

/// A quest of the bar: deliver pieces of an item for a reward.
class QuestObject : public Object {
public:
    int id = 0;
    /// Above 0 for an event quest, which is reported under this identifier.
    int eventQuestId = 0;
    QuestStatus status = QuestStatus::Order;

    /// The master's own record of the item to deliver.
    Ref<ItemData> item;
    int deliveryNum = 0;
    /// 1 when only star-grade pieces count.
    int deliveryIsStar = 0;
    int haveItemNum = 0;
    int haveItemStarNum = 0;
    /// The server holds the delivery to be possible now.
    bool isDelivery = false;
    bool alreadyClear = false;
    /// Seconds left when the answer came.
    double endTime = 0;

    /// One of the `RewardType` codes.
    int rewardType = 0;
    int rewardNum = 0;
    int rewardItemId = 0;
    /// The master's own record; empty for coins, gems and unknown identifiers.
    Ref<BaseData> rewardItem;

    std::string title;
    std::string message;
    int fee = 0;
    int openConditionId = 0;
    int slot = 0;
    int rate = 0;
};

} // namespace game
