#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The recipes on sale in a town.
class EarthShop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
