#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class EarthRucksackContainer;
class ServiceResult;
class SimpleButton;
class TabBar;

/// Asks whether to fly home, and shows what the rucksack will bring.
class EarthReturnDialog : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageEnd() override;
    void changeTab(int selectId);

    /// Set by the opener: the warp tool brought the player here, and OK spends one.
    bool warp = false;
    Ref<TabBar> tabBar;
    Ref<EarthRucksackContainer> itemPage;
    Ref<EarthRucksackContainer> cardPage;
    Ref<SimpleButton> cancelBt;

private:
    bool onStageServiceGetTrunkResult(const ServiceResult& answer);
    bool onStageServiceUseToolResult(const ServiceResult& answer);
    void onCancel();
    void onReturnHome();
};

} // namespace game
