#pragma once

namespace game {

/// What a figure can be asked to show; each kind of figure has only some of them.
enum class MotionName { Get, Lost, Search, Normal, Raid, Surprise };

} // namespace game
