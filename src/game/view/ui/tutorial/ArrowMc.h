#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The arrow that points at what the player should touch next.
class ArrowMc : public Sprite {
public:
    void set(Sprite* /*parent*/, double /*x*/, double /*y*/, double /*scale*/, bool /*play*/, bool /*reverse*/ = false,
             bool /*horizontal*/ = false) {}
    void start() {}
    void off() {}
};

} // namespace game
