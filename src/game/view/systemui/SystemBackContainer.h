#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The dimmed frame in which the alert and the update and maintenance notices show.
class SystemBackContainer : public Sprite {
public:
    SystemBackContainer(Sprite* parent, double screenWidth, double screenHeight);

    /// Hidden while none of its panels shows.
    Ref<Sprite> container;
};

} // namespace game
