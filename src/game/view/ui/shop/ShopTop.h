#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The shop.
class ShopTop : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
