#pragma once

namespace game {

/// The ways in which the editor can make a block move.
enum class BehaviorType {
    OSCILLATE,
    BLINK,
    FALL,
    ROTATE,
    MOVE_VERTICAL,
    MOVE_HORIZONTAL,
    TURN_VERTICAL,
    TURN_HORIZONTAL,
    SHOT
};

} // namespace game
