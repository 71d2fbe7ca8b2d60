#pragma once

#include "game/Prelude.h"
#include "game/model/datas/RewardData.h"

namespace game {

/// All that a mail gives.
class MailRewardData : public Object {
public:
    int rewardId = 0;
    std::vector<RewardData> items;
};

} // namespace game
