#pragma once

#include "game/view/ui/page/SwitchedPage.h"

namespace game {

/// A sub page or an overlay: it lies over the header, and opens and closes on the next frame.
class PageSubBase : public SwitchedPage {
public:
    using SwitchedPage::SwitchedPage;

    void startOpenTransition() override;
    void startCloseTransition() override;
    void openTransitionComplete() override;
    void closeTransitionComplete() override;

    static void overlaySubPage(const Ref<PageSubBase>& page);
    /// Closes the open overlay, whichever page asks.
    static void closeSubPage(const Ref<PageSubBase>& page = nullptr);
};

} // namespace game
