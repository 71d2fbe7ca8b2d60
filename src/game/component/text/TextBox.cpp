/*
 * Keeps the wanted style beside a bitmap-font field and applies it all in `set_color`, which
 * `set_text` also runs.
 */
#include "game/component/text/TextBox.h"

#include "game/asset/AssetLoader.h"
#include "platform/display/BitmapFont.h"

namespace game {

namespace {

/// The font's line has more room above its glyphs than the layouts allow for.
constexpr double LIFT = 3;

} // namespace

TextBox::TextBox(double width, double height, int fontSize, std::string_view text, Color textColor)
    : textField(make<TextField>(GameConfig::assetLoader->bitmapFont, fontSize)), size(fontSize), contentsWidth(width),
      contentsHeight(height), color(textColor) {
    textField->set_touchable(false);
    addChild(textField);
    set_text(text);
}

void TextBox::set_text(std::string_view value) {
    textField->set_text(value);
    // Applied again because centring depends on the new text's height.
    set_color(color);
}

void TextBox::set_color(Color value) {
    color = value;
    // White tints nothing, so the glyphs keep their own colours.
    textField->set_color(color == GameConfig::COLOR_DEFAULT ? 0xFFFFFF : color);
    textField->set_fontSize(size);
    textField->set_align(align);
    // Size comes first, as it changes the measured height. A text 40 high in a box of 80 gets a
    // top of 20 and a y of 17.
    const double top = autoSize == AutoSize::HORIZONTAL ? (contentsHeight - textField->get_textHeight()) / 2 : 0;
    textField->set_y(top - LIFT);
}

void TextBox::dispose() {
    textField->dispose();
    Sprite::dispose();
}

} // namespace game
