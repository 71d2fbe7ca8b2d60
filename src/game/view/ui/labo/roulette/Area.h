#pragma once

namespace game {

/// A run of equal slots of the roulette: their value and how many degrees they cover.
struct Area {
    int type = 0;
    int angle = 1;
};

} // namespace game
