#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

class TextBox;

/// The client's idea of the time, shown under the header in the debug mode.
class DebugClock : public Sprite {
public:
    explicit DebugClock(Sprite* parent);

    void refresh();

private:
    std::array<Ref<TextBox>, 6> lines;
};

} // namespace game
