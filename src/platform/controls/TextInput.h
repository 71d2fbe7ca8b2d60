#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Font;
class TextArea;
class TouchEvent;

/// One centred line of editable text over a background, which gives it its size. It sends `Event::CHANGE` whenever
/// the text changes, also when code sets it, and `FOCUS_IN` when it is touched and takes the keyboard.
class TextInput : public Sprite {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";

    TextInput(const Ref<DisplayObject>& background, const Ref<Font>& font, double size, Color color);

    const std::string& get_text() const;
    void set_text(std::string_view value);
    /// The most UTF-16 units that can be typed.
    void set_maxChars(int value);

private:
    void onBackgroundTouch(TouchEvent& event);
    void onEditorEvent(Event& event);

    Ref<TextArea> editor;
};

} // namespace platform
