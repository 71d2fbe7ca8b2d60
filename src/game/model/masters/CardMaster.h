#pragma once

#include "game/model/datas/CardData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

/// All cards. They cannot be sold.
class CardMaster : public MasterTable<CardData> {
public:
    void setData(const Value& datas);
};

} // namespace game
