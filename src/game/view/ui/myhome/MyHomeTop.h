#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The player's own home.
class MyHomeTop : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
