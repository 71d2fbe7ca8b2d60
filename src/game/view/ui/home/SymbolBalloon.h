#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The banner that names the next goal.
class SymbolBalloon : public Sprite {
public:
    void setData() {}
};

} // namespace game
