#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The tools and cards on sale.
class ShopList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
