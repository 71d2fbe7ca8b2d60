#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The busy indicator: a spinner over a clear plate that swallows every touch.
class WaitWindow : public Sprite {
public:
    /// Builds the indicator and leaves it shown.
    void init();
    /// A plain switch: calls are not counted.
    void wait(bool show);

private:
    void onTick();

    Ref<Timer> timer;
    std::vector<Ref<Image>> progressImages;
    size_t counter = 0;
};

} // namespace game
