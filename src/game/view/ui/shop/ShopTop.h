#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The shop: a main page under its list of tools and cards.
class ShopTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void pageStart() override;
    void pageEnd() override;
    /// Back to the Earth page while a stage is active, else to the home page.
    void onBackPage();
};

} // namespace game
