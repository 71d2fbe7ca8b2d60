#pragma once

#include <string_view>

namespace platform {

enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER, SELECT_ALL, COPY, CUT, PASTE };

/// What the keyboard types into while it has the focus.
class KeyboardTarget {
public:
    virtual void onText(std::string_view typed) = 0;
    /// The characters that an input method is still composing; empty when it has finished.
    virtual void onComposition(std::string_view pending) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    virtual ~KeyboardTarget() = default;
};

} // namespace platform
