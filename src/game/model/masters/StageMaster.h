#pragma once

#include "game/model/datas/StageData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// The stages on Earth.
class StageMaster : public MasterTable<StageData> {
public:
    void setData(const Value& datas);
};

} // namespace game
