/*
 * Shows the tail of an item's number in a small text box.
 */
#include "game/component/text/TextItemId.h"

#include "game/component/PartsManager.h"

namespace game {

TextItemId::TextItemId(Sprite* parent, double x, double y, bool visible) {
    PartsManager::place(parent, this, x, y);
    set_visible(visible);
    textField = PartsManager::addTextBox(this, 0, 0, 50, 26, 36, GameConfig::COLOR_DEFAULT, "000");
}

void TextItemId::setData(std::optional<int> value) {
    // 10234 shows as "234", 7 as "7" without leading zeros, and no value as an empty text.
    const std::string digits = value ? std::to_string(*value) : "";
    textField->set_text(digits.size() > 3 ? digits.substr(digits.size() - 3) : digits);
}

} // namespace game
