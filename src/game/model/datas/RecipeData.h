#pragma once

#include "game/model/datas/BaseData.h"
#include "game/model/datas/MaterialData.h"
#include "game/model/types/RecipeStatus.h"

namespace game {

class ItemData;

/// How the laboratory makes an item from up to four others.
class RecipeData : public BaseData {
public:
    RecipeData(int identifier, std::string displayName, int rarity = 0);

    Ref<BaseData> clone() const override;

    /// The server's category code, from 1 to 5.
    int type = 0;
    int synthesisMoney = 0;
    /// Declared by the record's format and never filled; the filters use `type`.
    int category = 0;
    RecipeStatus status = RecipeStatus::None;
    std::vector<MaterialData> materials;
    /// The item master's record of the product, which holds this recipe in turn.
    Weak<ItemData> itemData;
};

} // namespace game
