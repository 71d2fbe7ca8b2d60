/*
 * Builds and copies the records that a player can hold. A subclass overrides `clone` to create its
 * own class, then calls `copyTo` for the shared fields and adds its own.
 */
#include "game/model/datas/BaseData.h"

namespace game {

BaseData::BaseData(ItemType kind, int identifier, std::string displayName, int rarity)
    : itemType(kind), id(identifier), name(std::move(displayName)), rare(rarity) {}

Ref<BaseData> BaseData::clone() const {
    auto copy = make<BaseData>(itemType, id, name, rare);
    copyTo(*copy);
    return copy;
}

void BaseData::copyTo(BaseData& copy) const {
    copy.explanation = explanation;
    copy.num = num;
    copy.salePrice = salePrice;
    copy.buyPrice = buyPrice;
    copy.requestable = requestable;
    copy.onSale = onSale;
}

} // namespace game
