#pragma once

#include "game/model/datas/ToolData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// All tools. A tool's identifier follows from its place among the rows.
class ToolMaster : public MasterTable<ToolData> {
public:
    void setData(const Value& datas);
};

} // namespace game
