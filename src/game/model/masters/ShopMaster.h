#pragma once

#include "game/model/datas/ShopData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// The shops' names.
class ShopMaster : public MasterTable<ShopData> {
public:
    void setData(const Value& datas);
};

} // namespace game
