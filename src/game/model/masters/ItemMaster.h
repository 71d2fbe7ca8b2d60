#pragma once

#include "game/model/datas/ItemData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

class StageMaster;

/// All items. The server sends a row for each grade; here each item stands once, so the list's size is the whole of
/// the picture book.
class ItemMaster : public MasterTable<ItemData> {
public:
    void setData(const Value& datas, const StageMaster& stages);
};

} // namespace game
