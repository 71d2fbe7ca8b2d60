#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class TextBox;

/// The client's idea of the time, shown under the header in the debug mode.
class DebugClock : public Sprite {
public:
    explicit DebugClock(Sprite* parent);

    void refresh();

private:
    Ref<TextBox> loginTime;
    Ref<TextBox> nowTime;
    Ref<TextBox> clientTime;
    Ref<TextBox> staminaTime;
    Ref<TextBox> recoveryTime;
    Ref<TextBox> localTime;
};

} // namespace game
