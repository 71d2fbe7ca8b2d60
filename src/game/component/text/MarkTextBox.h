/*
 * Holds one text field and passes text and size straight to it.
 */
#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace game {

/// Inline icons of the game's font, never tinted.
class MarkTextBox : public Sprite {
public:
    MarkTextBox(double width, double height, int size, std::string_view text);

    const std::string& get_text() const { return textField->get_text(); }
    void set_text(std::string_view value) { textField->set_text(value); }
    void set_size(int value) { textField->set_fontSize(value); }

    void dispose() override;

    Ref<TextField> textField;
    // The nominal size given at construction. The setters here leave it alone, so it does not
    // follow the text's measured size.
    double contentsWidth;
    double contentsHeight;
};

} // namespace game
