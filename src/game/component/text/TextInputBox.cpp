/*
 * Puts a framed input field in the device font on the parent, limited to 8 characters, and clears
 * the placeholder on focus.
 */
#include "game/component/text/TextInputBox.h"

#include "game/component/PartsManager.h"
#include "platform/display/Font.h"
#include "platform/host/Host.h"

namespace game {

TextInputBox::TextInputBox(Sprite* parent, double x, double y, std::string_view text, const Listener& onChange) {
    PartsManager::place(parent, this, x, y);
    textField = make<TextInput>(PartsManager::addImage(nullptr, 0, 0, "OptionReNameFrame"),
                                Host::current().deviceFont(), 38, GameConfig::COLOR_DEFAULT);
    addChild(textField);
    textField->set_maxChars(8);
    textField->set_text(text);
    // Attached after the starting text, so `onChange` is not yet listening while that is set.
    textField->addEventListener(Event::CHANGE, onChange);
    textField->addEventListener(TextInput::FOCUS_IN, bind(this, &TextInputBox::onFocusIn));
}

void TextInputBox::onFocusIn() {
    // Only an exact match is cleared; other text stays for editing.
    if (textField->get_text() == PLACEHOLDER) {
        textField->set_text("");
    }
}

} // namespace game
