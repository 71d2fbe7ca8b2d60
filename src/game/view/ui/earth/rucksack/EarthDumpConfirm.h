#pragma once

#include "game/view/ui/earth/rucksack/EarthTileConfirm.h"

namespace game {

/// Asks whether to throw away up to ten marked entries of the rucksack.
class EarthDumpConfirm : public EarthTileConfirm {
public:
    using EarthTileConfirm::EarthTileConfirm;

    void init() override;
    void onOk() override;

    std::vector<Ref<EarthRucksackItem>> dumpData;

private:
    std::vector<Ref<EarthRucksackItem>>& marked() override { return dumpData; }
    bool onStageServiceRemoveTrunkResult(const ServiceResult& answer);
};

} // namespace game
