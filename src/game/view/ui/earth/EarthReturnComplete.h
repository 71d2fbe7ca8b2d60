#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// What the trip brought home.
class EarthReturnComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
