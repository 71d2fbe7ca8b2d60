#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The item box.
class ItemList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
