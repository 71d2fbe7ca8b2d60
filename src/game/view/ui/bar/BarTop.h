#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The bar, where quests are taken.
class BarTop : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
