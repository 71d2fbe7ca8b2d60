#pragma once

#include "game/Prelude.h"

namespace game {

/// The purchase state of a tool that is sold once a day.
class DayBuyLimitTool : public Object {
public:
    int id = 0;
    int isBuy = 0;
    /// Seconds until it is on sale again.
    double buyRemainTime = 0;
};

} // namespace game
