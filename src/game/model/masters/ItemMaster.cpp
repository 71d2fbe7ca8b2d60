/*
 * Rebuilds the item table, folding the rows of an item's grades into one record. The first row
 * gives the common fields, and each row then writes its own grade's prices and the places. The
 * stages must be filled before, since the place names come from them.
 */
#include "game/model/masters/ItemMaster.h"

#include "game/model/masters/StageMaster.h"
#include "platform/base/Value.h"

namespace game {

namespace {

Ref<ItemData> readItem(const Value& row) {
    auto item = make<ItemData>(row["item_id"].toLeadingInt(), row["name"].toText(), row["rarity"].toLeadingInt());
    const int category = row["category_id"].toLeadingInt();
    // Codes 1 to 5 become values 0 to 4, so 3 gives 2; other codes give `None`.
    item->category = category >= 1 && category <= 5 ? static_cast<ItemCategory>(category - 1) : ItemCategory::None;
    item->explanation = row["memo"].toText();
    item->requestable = row["requestable"].toLeadingInt();
    item->recipe = row["recipe_id"].toLeadingInt();
    item->cost = row["cost"].toLeadingInt();
    return item;
}

void readPlaces(ItemData& item, const Value& row, const StageMaster& stages) {
    // This runs again for an item's second row, which would otherwise double the names.
    item.placeNames.clear();
    for (size_t i = 0; i < item.places.size(); ++i) {
        const int stageId = row["getStageId" + std::to_string(i + 1)].toLeadingInt();
        item.places[i] = stageId;
        // An unknown stage adds no name, so positions in `placeNames` and `places` can differ.
        if (const auto stage = stages.map.get(stageId); stage && stageId > 0) {
            item.placeNames.push_back(stage->name);
        }
    }
}

} // namespace

void ItemMaster::setData(const Value& datas, const StageMaster& stages) {
    clear();
    for (const Value& row : datas.items()) {
        Ref<ItemData> item = map.get(row["item_id"].toLeadingInt());
        if (!item) {
            item = readItem(row);
            add(item);
        }
        const int grade = row["isStar"].toBool() ? BaseData::STAR : BaseData::NORMAL;
        item->buyPrice[grade] = row["buyMoney"].toLeadingInt();
        item->salePrice[grade] = row["saleMoney"].toLeadingInt();
        readPlaces(*item, row, stages);
    }
}

} // namespace game
