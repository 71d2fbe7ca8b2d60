#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

enum class StateType;

/// A figure on the field.
class CharacterUnit : public Sprite {
public:
    int get_nowNodeId() const { return nowNodeId; }

    StateType nowState{};
    /// When the present hop began, on `Loop::uptime`.
    double blockMoveStartTime = 0;

private:
    int nowNodeId = 0;
};

} // namespace game
