#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

/// The space view behind the main pages, with the home planet in it.
class Cosmos : public Page {
public:
    using Page::Page;

    void reset() {}
    void set_isScrollerEnabled(bool /*value*/) {}
    void startAnimation() {}
};

} // namespace game
