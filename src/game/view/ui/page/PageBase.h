#pragma once

#include "game/view/ui/page/SwitchedPage.h"

namespace game {

/// A main page: it lies under the header and fades in and out in half a second.
class PageBase : public SwitchedPage {
public:
    using SwitchedPage::SwitchedPage;

    void startOpenTransition() override;
    void startCloseTransition() override;
    void openTransitionComplete() override;

    static void changePage(const Ref<PageBase>& page);
};

} // namespace game
