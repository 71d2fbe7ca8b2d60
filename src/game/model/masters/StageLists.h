#pragma once

#include "game/model/masters/MasterStageCardList.h"

namespace game {

// What a stage yields is the server's business, so the client's side of these tables holds nothing.
struct MasterStageCardListRate {};
struct MasterStageItemList {};
struct MasterStageItemListRate {};
struct MasterStageNodeEvent {};
struct MasterStageShopList {};

/// The tables about what lies on the stages.
struct StageLists {
    MasterStageCardList cardList;
    MasterStageCardListRate cardListRate;
    MasterStageItemList itemList;
    MasterStageItemListRate itemListRate;
    MasterStageNodeEvent nodeEvent;
    MasterStageShopList shopList;
};

} // namespace game
