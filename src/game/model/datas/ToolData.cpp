/*
 * Builds a tool record and duplicates it; `copyTo` is followed by the two fields that only a tool
 * has.
 */
#include "game/model/datas/ToolData.h"

namespace game {

ToolData::ToolData(int identifier, std::string displayName, int rarity)
    : BaseData(ItemType::Tool, identifier, std::move(displayName), rarity) {}

Ref<BaseData> ToolData::clone() const {
    auto copy = make<ToolData>(id, name, rare);
    copyTo(*copy);
    copy->toolValue = toolValue;
    copy->toolType = toolType;
    return copy;
}

} // namespace game
