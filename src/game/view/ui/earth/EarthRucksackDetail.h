#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// One entry of the rucksack.
class EarthRucksackDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
