#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The choice of a stage.
class ShipTop : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
