/*
 * Rebuilds the card table from the server's rows, one record for each, with the purchase price in
 * element 0 and no sale price set.
 */
#include "game/model/masters/CardMaster.h"

#include "platform/base/Value.h"

namespace game {

void CardMaster::setData(const Value& datas) {
    clear();
    for (const Value& row : datas.items()) {
        auto card = make<CardData>(row["id"].toLeadingInt(), row["name"].toText(), row["rarity"].toLeadingInt());
        card->type = row["type"].toLeadingInt();
        card->explanation = row["memo"].toText();
        card->buyPrice[0] = row["price"].toLeadingInt();
        add(card);
    }
}

} // namespace game
