/*
 * Builds and copies cards. The constructor fixes the item type, so a clone passes only identifier,
 * name and rarity.
 */
#include "game/model/datas/CardData.h"

namespace game {

CardData::CardData(int identifier, std::string displayName, int rarity)
    : BaseData(ItemType::Card, identifier, std::move(displayName), rarity) {}

Ref<BaseData> CardData::clone() const {
    auto copy = make<CardData>(id, name, rare);
    copyTo(*copy);
    copy->type = type;
    copy->isUse = isUse;
    copy->overlap = overlap;
    copy->functionNum = functionNum;
    return copy;
}

} // namespace game
