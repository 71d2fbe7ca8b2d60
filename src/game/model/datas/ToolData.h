#pragma once

#include "game/model/datas/BaseData.h"

namespace game {

/// A tool from the shop; `GameConfig` names their identifiers.
class ToolData : public BaseData {
public:
    ToolData(int identifier, std::string displayName, int rarity);

    Ref<BaseData> clone() const override;

    int toolValue = 0;
    int toolType = 0;
};

} // namespace game
