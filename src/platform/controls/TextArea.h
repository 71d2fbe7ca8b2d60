#pragma once

#include "platform/display/TextField.h"
#include "platform/host/Keyboard.h"

namespace platform {

class TouchEvent;

/// Text that can be selected and copied and, if so set, edited. With a fixed height it scrolls by lines.
/// It sends `Event::CHANGE` whenever the text changes, also when code sets it.
class TextArea : public TextField, public KeyboardTarget {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view SCROLL = "scroll";

    TextArea(const Ref<Font>& textFont, double size, Color color);

    void set_text(std::string_view value) override;
    void set_editable(bool value) { editable = value; }
    /// The most UTF-16 units that can be typed; 0 for no limit.
    void set_maxChars(int value) { maxChars = value; }

    /// The line shown at the top, counted from 1, and the largest it can be.
    int get_scrollLine() const { return static_cast<int>(topLine) + 1; }
    int get_maxScrollLine() const;
    void set_scrollLine(int value);

    /// Takes the keyboard, with the caret at the end.
    void setFocus();

    void draw(DrawList& list, const DrawState& state) override;

private:
    void onText(std::string_view typed) override;
    void onComposition(std::string_view pending) override;
    void onKey(Key key) override;
    void onFocusLost() override;

    void onTouch(TouchEvent& event);
    void takeFocus();
    void replaceSelection(std::u32string inserted);
    void copySelection() const;
    double scrollOffset() const;
    size_t indexAt(Point point) const;
    double offsetOf(const Line& line, size_t index) const;
    void drawMarks(DrawList& list, const DrawState& state) const;

    bool editable = false;
    bool focused = false;
    int maxChars = 0;
    size_t topLine = 0;
    /// The selection runs from where it was begun to the caret.
    size_t selectionStart = 0;
    size_t caret = 0;
    size_t composing = 0;
};

} // namespace platform
