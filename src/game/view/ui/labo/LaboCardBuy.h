#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The purchase of roulette cards.
class LaboCardBuy : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
