#pragma once

#include "game/model/datas/MailRewardData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// The mails' rewards, grouped by `rewardId`. Only the map is filled.
class MailMaster : public MasterTable<MailRewardData> {
public:
    void setData(const Value& datas);
};

} // namespace game
