#pragma once

#include "game/model/datas/RecipeData.h"
#include "game/model/masters/MasterTable.h"

namespace game {

class ItemMaster;

/// All recipes, each with those of its materials that are known items.
class RecipeMaster : public MasterTable<RecipeData> {
public:
    void setData(const Value& datas, const ItemMaster& items);
};

} // namespace game
