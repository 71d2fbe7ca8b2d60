#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// Asks whether to fly home.
class EarthReturnDialog : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    bool warp = false;
};

} // namespace game
