#pragma once

#include "game/Prelude.h"

#include <string_view>

namespace game {

/// Puts `content` into a new holder at (x, y), centred on the holder's origin, so that it scales and turns about its
/// own middle. Like every layer, the holder takes touches only when `touch` is true.
Ref<Sprite> addCentered(Sprite* parent, double x, double y, const Ref<DisplayObject>& content, bool touch = false);
Ref<Sprite> addCenteredImage(Sprite* parent, double x, double y, std::string_view name, bool touch = false);

} // namespace game
