#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The purchase of a recipe.
class EarthShopDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
