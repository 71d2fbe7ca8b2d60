/*
 * Centres a text block by its measured width and hides itself when the text is empty.
 */
#include "game/component/text/TextExplanation.h"

#include "game/component/PartsManager.h"

namespace game {

TextExplanation::TextExplanation(Sprite* parent, double x, double y, double width, double height, bool visible)
    : contentsWidth(width), contentsHeight(height) {
    PartsManager::place(parent, this, x, y);
    set_visible(visible);
    textField = PartsManager::addTextBox(this, 0, 0, 100, 80, 36);
    textField->set_autoSize(TextBox::AutoSize::HORIZONTAL);
}

void TextExplanation::setData(std::string_view text, Color color) {
    textField->set_color(color);
    textField->set_text(text);
    // Measured after the text is set: a text 300 wide in 400 starts at 50, and one wider than the
    // box overhangs both sides equally.
    textField->set_x((contentsWidth - textField->get_width()) / 2);
    set_visible(!text.empty());
}

} // namespace game
