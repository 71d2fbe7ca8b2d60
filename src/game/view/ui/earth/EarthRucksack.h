#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The rucksack.
class EarthRucksack : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void loadData(bool /*open*/ = false, bool /*takuhai*/ = false) {}
};

} // namespace game
