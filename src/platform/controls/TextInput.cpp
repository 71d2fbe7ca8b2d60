/*
 * Places a centred, editable text area over a background and passes its text, limit and events
 * through. The editor does the editing; this class sends the editor's change and focus events
 * again as its own.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/TextArea.h"
#include "platform/display/Touch.h"

namespace platform {

TextInput::TextInput(const Ref<DisplayObject>& background, const Ref<Font>& font, double size, Color color)
    : editor(make<TextArea>(font, size, color)) {
    editor->set_editable(true);
    editor->set_align(TextAlign::CENTER);
    editor->set_width(background->get_width());
    // Centred once, from the editor's height before any text is set.
    editor->set_y((background->get_height() - editor->get_height()) / 2);
    addChild(background);
    addChild(editor);

    background->addEventListener(TouchEvent::TOUCH, bind(this, &TextInput::onBackgroundTouch));
    editor->addEventListener(Event::CHANGE, bind(this, &TextInput::onEditorEvent));
    editor->addEventListener(TextArea::FOCUS_IN, bind(this, &TextInput::onEditorEvent));
}

const std::string& TextInput::get_text() const {
    return editor->get_text();
}

void TextInput::set_text(std::string_view value) {
    editor->set_text(value);
}

void TextInput::set_maxChars(int value) {
    editor->set_maxChars(value);
}

void TextInput::onBackgroundTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::BEGAN) != nullptr) {
        // Touching the background puts the caret at the end, while a touch on the editor puts it
        // at the finger.
        editor->setFocus();
    }
}

void TextInput::onEditorEvent(Event& event) {
    // The type can go on unchanged because both classes give `FOCUS_IN` the same text.
    dispatchEvent(event.type);
}

} // namespace platform
