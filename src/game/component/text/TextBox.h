#pragma once

#include "game/Prelude.h"
#include "game/core/GameConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace game {

/// Text in the game's font, measured as soon as it is set. The nominal width neither wraps nor clips it.
/// `GameConfig::COLOR_DEFAULT` leaves the glyphs, and so the inline icons, in their own colours.
class TextBox : public Sprite {
public:
    /// `HORIZONTAL` centres the text in the nominal height.
    enum class AutoSize { NONE, HORIZONTAL };

    TextBox(double width, double height, int fontSize, std::string_view text = {},
            Color textColor = GameConfig::COLOR_DEFAULT);

    const std::string& get_text() const { return textField->get_text(); }
    void set_text(std::string_view value);
    Color get_color() const { return color; }
    void set_color(Color value);
    /// These two, like a new `size`, take effect with the next text or colour.
    void set_autoSize(AutoSize value) { autoSize = value; }
    void set_align(TextAlign value) { align = value; }

    void dispose() override;

    /// Giving it a width makes the text wrap.
    Ref<TextField> textField;
    int size;
    double contentsWidth;
    double contentsHeight;

private:
    Color color;
    AutoSize autoSize = AutoSize::NONE;
    TextAlign align = TextAlign::LEFT;
};

} // namespace game
