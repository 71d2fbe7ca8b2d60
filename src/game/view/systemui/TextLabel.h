#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A plain dark label on a native screen.
class TextLabel : public Sprite {
public:
    TextLabel(Sprite* parent, double x, double y, std::string_view text);
};

} // namespace game
