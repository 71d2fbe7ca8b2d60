#pragma once

namespace game {

/// Where the player is.
enum class ModeType { HOME, EARTH };

} // namespace game
