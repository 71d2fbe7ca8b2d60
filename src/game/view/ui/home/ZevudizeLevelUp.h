#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// Celebrates a new planet level.
class ZevudizeLevelUp : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
