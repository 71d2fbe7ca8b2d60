#pragma once

namespace game {

/// The keys of the editor that are held down.
struct KeyboardObject {
    bool SPACE = false;
    bool SHIFT = false;
    bool CONTROL = false;
    bool DELETE = false;
    bool KEY_1 = false;
    bool KEY_2 = false;
    bool KEY_3 = false;
    bool KEY_4 = false;
    bool KEY_5 = false;
    bool KEY_6 = false;
    bool KEY_7 = false;
    bool KEY_C = false;
    bool KEY_E = false;
    bool KEY_R = false;
    bool KEY_V = false;
    bool KEY_X = false;
    bool KEY_Y = false;
    bool KEY_Z = false;
};

} // namespace game
