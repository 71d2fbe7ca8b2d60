#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// Uses a barrier, and shows how many are left.
class BarrierButton : public Sprite {
public:
    void setNum() {}
    void offBarrier() {}
};

} // namespace game
