#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The cards brought home.
class EarthReturnCompleteCard : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
