/*
 * Lays out a mark, a name and an optional count from left to right. `setData` comes first, since
 * `setNum` takes its colour and places the count by the name's width.
 */
#include "game/component/text/TextItemName.h"

#include "game/component/IconCharacterType.h"
#include "game/component/PartsManager.h"
#include "game/component/mark/MarkCategory.h"

namespace game {

TextItemName::TextItemName(Sprite* parent, double x, double y, bool visible) {
    PartsManager::place(parent, this, x, y);
    set_visible(visible);
    textField = PartsManager::addTextBox(this, 0, 0, 100, 26, 38);
}

void TextItemName::setData(std::string_view name, std::optional<ItemCategory> itemCategory, Color textColor,
                           bool enable) {
    // Each call makes a new mark, so the former one is disposed first.
    if (icon) {
        icon->dispose();
    }
    category = itemCategory;
    color = textColor;
    icon = category ? make<MarkCategory>(this, 0, 8, *category, enable) : nullptr;
    // Leaves room for the mark; without one the name starts at the left edge.
    textField->set_x(category ? 34 : 0);
    textField->set_color(color);
    textField->set_text(name);
}

void TextItemName::setNum(int num) {
    if (!numField) {
        itemXText = PartsManager::addTextBox(this, 0, -1, 100, 26, 40, color, IconCharacterType::TextCross);
        numField = PartsManager::addTextBox(this, 0, -1, 100, 26, 40);
    }
    itemXText->set_color(color);
    numField->set_color(color);
    numField->set_text(std::to_string(num));
    // The cross must be placed before the number that follows it. A later `setData` does not move
    // them, so a changed name needs `setNum` again.
    PartsManager::placeAfter(itemXText, textField, 5);
    PartsManager::placeAfter(numField, itemXText, 5);
}

} // namespace game
