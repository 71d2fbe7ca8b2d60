#pragma once

#include "game/Prelude.h"
#include "platform/controls/TextInput.h"

namespace game {

/// One line for typing a name.
class TextInputBox : public Sprite {
public:
    /// A text that goes away when the player begins to type.
    static constexpr std::string_view PLACEHOLDER = "おなまえ";

    TextInputBox(Sprite* parent, double x, double y, std::string_view text = "なまえ",
                 const Listener& onChange = nullptr);

    Ref<TextInput> textField;

private:
    void onFocusIn();
};

} // namespace game
