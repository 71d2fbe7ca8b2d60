#pragma once

#include "game/Prelude.h"
#include "platform/base/Value.h"

namespace game {

/// The value of a block parameter, with the form that the editor offers it in.
struct PropertyType {
    enum class Kind { FLOAT, INT, POINT, RECTANGLE, STRING, TEXT, LABEL, BOOL, SELECT };

    Kind kind;
    /// For `SELECT`, the place of the chosen label.
    Value payload;
};

} // namespace game
