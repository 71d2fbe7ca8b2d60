/*
 * Shows a number with the mark of its kind, and shares its number format with other components
 * through `format`.
 */
#include "game/component/text/TextItemNum.h"

#include "game/component/PartsManager.h"
#include "game/component/mark/MarkBase.h"
#include "game/core/Utility.h"

namespace game {

namespace {

constexpr double MARK_ROOM = 34;

} // namespace

TextItemNum::TextItemNum(Sprite* parent, double x, double y, int size, bool visible) {
    PartsManager::place(parent, this, x, y);
    set_visible(visible);
    numField = PartsManager::addTextBox(this, MARK_ROOM, -3, 100, size, size, GameConfig::COLOR_DEFAULT, "0");
}

std::string TextItemNum::format(int num, IconType type) {
    // 1234567 becomes "1,234,567" for both coin kinds and stays "1234567" for the rest.
    return type == IconType::COIN || type == IconType::NONECOIN ? Utility::setNumber3Comma(num) : std::to_string(num);
}

void TextItemNum::setNum(int num, IconType type, Color color, bool enable) {
    if (icon) {
        icon->dispose();
    }
    iconType = type;
    icon = MarkBase::forNumber(this, type, enable);
    // `forNumber` gives null for a kind without a mark, and the number then moves to the left
    // edge.
    numField->set_x(icon ? MARK_ROOM : 0);
    numField->set_color(color);
    numField->set_text(format(num, type));
}

} // namespace game
