#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The recipes inside the laboratory page.
class LaboList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
