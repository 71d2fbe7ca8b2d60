#pragma once

#include "game/model/datas/BaseData.h"
#include "game/model/types/ItemCategory.h"

namespace game {

class RecipeData;

/// An item: something found on Earth or made in the laboratory.
class ItemData : public BaseData {
public:
    ItemData(int identifier, std::string displayName, int rarity);

    Ref<BaseData> clone() const override;

    ItemCategory category = ItemCategory::None;
    /// The identifier of the recipe that makes it, and that recipe if the master has it.
    int recipe = 0;
    Ref<RecipeData> recipeData;
    /// The stages where it is found, and the names of those among them that exist.
    std::array<int, 5> places{};
    std::vector<std::string> placeNames;
    int cost = 0;
    /// Declared by the record's format and never filled; each clone starts it empty.
    std::vector<int> nowNum;
};

} // namespace game
