#pragma once

#include "game/view/ui/earth/rucksack/EarthTileConfirm.h"

namespace game {

/// Asks whether to send up to three marked entries of the rucksack home, for one delivery tool.
class EarthDeliveryConfirm : public EarthTileConfirm {
public:
    using EarthTileConfirm::EarthTileConfirm;

    void init() override;
    void onOk() override;

    std::vector<Ref<EarthRucksackItem>> deliveryData;

private:
    std::vector<Ref<EarthRucksackItem>>& marked() override { return deliveryData; }
    bool onStageServiceUseToolResult(const ServiceResult& answer);
};

} // namespace game
