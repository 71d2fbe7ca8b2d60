#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The purchase of a tool or a card.
class ShopDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
