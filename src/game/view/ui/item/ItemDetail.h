#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// One entry of the item box.
class ItemDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
