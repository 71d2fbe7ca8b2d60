#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// Plays a clip's "start" sequence once, then empties itself and sends `Event::COMPLETE`.
class RouletteAnimation : public Sprite {
public:
    explicit RouletteAnimation(const Ref<Clip>& clip);

    void play();
    void dispose() override;

    const Ref<Clip> mc;

private:
    void onSequenceEnd();
};

} // namespace game
