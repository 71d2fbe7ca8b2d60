#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The rucksack.
class EarthRucksack : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    /// With `open` the rucksack shows itself; with `takuhai` it opens in delivery mode.
    void loadData(bool /*open*/ = false, bool /*takuhai*/ = false) {}
    void onDelivery() {}

    /// Set while a delivery started from the item box runs, which then returns there.
    bool isItemPage = false;
    /// The item entries of the last load.
    int itemNum = 0;
};

} // namespace game
