#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The ending and its staff roll.
class Ending : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
