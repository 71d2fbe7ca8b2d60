/*
 * Turns the server's recipe rows into records and resolves their material slots against the item
 * table. That table must be filled first, or every recipe ends up without materials.
 */
#include "game/model/masters/RecipeMaster.h"

#include "game/model/masters/ItemMaster.h"
#include "platform/base/Value.h"

namespace game {

namespace {

constexpr int MOST_MATERIALS = 4;

// Slot 2 is read from `mt_id2` and `mt_id2_num`. A slot with an unknown item, or without a
// positive identifier and number, is left out, so later materials move up and an index here is not
// a slot number.
std::vector<MaterialData> readMaterials(const Value& row, const ItemMaster& items) {
    std::vector<MaterialData> materials;
    for (int slot = 1; slot <= MOST_MATERIALS; ++slot) {
        const std::string key = "mt_id" + std::to_string(slot);
        const int id = row[key].toLeadingInt();
        const int num = row[key + "_num"].toLeadingInt();
        if (const auto item = items.map.get(id); item && id > 0 && num > 0) {
            materials.push_back({id, num, item->name});
        }
    }
    return materials;
}

} // namespace

void RecipeMaster::setData(const Value& datas, const ItemMaster& items) {
    clear();
    for (const Value& row : datas.items()) {
        auto recipe = make<RecipeData>(row["id"].toLeadingInt(), row["name"].toText());
        recipe->type = row["category_id"].toLeadingInt();
        recipe->explanation = row["memo"].toText();
        recipe->synthesisMoney = row["synthesisMoney"].toLeadingInt();
        recipe->materials = readMaterials(row, items);
        recipe->buyPrice[0] = row["buyMoney"].toLeadingInt();
        recipe->salePrice[0] = row["saleMoney"].toLeadingInt();
        add(recipe);
    }
}

} // namespace game
