#pragma once

#include <string_view>

namespace game {

/// What a press on the field is doing. The game uses the last two; the rest are the editor's.
enum class MouseAction { MOVE_BLOCK, ADD_BLOCK, MOVE_BOX, DRAW_BOX, DOWN, NONE };

/// The value's own name, as in "DRAW_BOX".
constexpr std::string_view nameOf(MouseAction action) {
    switch (action) {
    case MouseAction::MOVE_BLOCK:
        return "MOVE_BLOCK";
    case MouseAction::ADD_BLOCK:
        return "ADD_BLOCK";
    case MouseAction::MOVE_BOX:
        return "MOVE_BOX";
    case MouseAction::DRAW_BOX:
        return "DRAW_BOX";
    case MouseAction::DOWN:
        return "DOWN";
    case MouseAction::NONE:
        return "NONE";
    }
    return {};
}

} // namespace game
