/*
 * Replaces the shop table with one named record for each server row, in row order.
 */
#include "game/model/masters/ShopMaster.h"

#include "platform/base/Value.h"

namespace game {

void ShopMaster::setData(const Value& datas) {
    clear();
    for (const Value& row : datas.items()) {
        add(make<ShopData>(row["id"].toLeadingInt(), row["name"].toText()));
    }
}

} // namespace game
