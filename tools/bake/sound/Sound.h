#pragma once

#include "bake/Bakery.h"

namespace bake {

/// Bakes content/sound/ into sound/SE_*.wav and sound/bgm_*.mp3.
void bakeSound(Bakery& bakery);

} // namespace bake
