#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The items brought home.
class EarthReturnCompleteItem : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
