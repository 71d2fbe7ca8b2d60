#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// What can be found on a node, and who is there.
class EarthGridInfo : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
