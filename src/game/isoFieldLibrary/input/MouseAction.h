#pragma once

namespace game {

/// What a press on the field is doing. The game uses the last two; the rest are the editor's.
enum class MouseAction { MOVE_BLOCK, ADD_BLOCK, MOVE_BOX, DRAW_BOX, DOWN, NONE };

} // namespace game
