#pragma once

#include "game/model/datas/BaseData.h"

namespace game {

/// A card, which reshapes the sectors of the synthesis roulette.
class CardData : public BaseData {
public:
    CardData(int identifier, std::string displayName, int rarity);

    Ref<BaseData> clone() const override;

    /// The kind of card; it selects the icon.
    int type = 0;
    bool isUse = false;
    /// Declared by the record's format and never filled by the server.
    int overlap = 0;
    int functionNum = 0;
};

} // namespace game
