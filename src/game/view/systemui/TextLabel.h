#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A plain label on a native screen, dark unless told otherwise.
class TextLabel : public Sprite {
public:
    static constexpr Color DARK = 0x333333;

    TextLabel(Sprite* parent, double x, double y, std::string_view text, Color color = DARK);
};

} // namespace game
