#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The roulette's list of cards, each with its held count and a use or buy button.
class LaboCardList : public Sprite {
public:
    void reDraw() {}
    void selectClear() {}
};

} // namespace game
