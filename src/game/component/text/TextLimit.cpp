/*
 * Shows a remaining time as label, number and unit picture, split over a text layer and an image
 * layer that share one x. `setTime` and `setInfinity` both let `show` fill and place the parts,
 * and then move the layers by the resulting width.
 */
#include "game/component/text/TextLimit.h"

#include "game/component/PartsManager.h"
#include "platform/base/Text.h"

#include <cmath>

namespace game {

TextLimit::TextLimit(Sprite* textParent, Sprite* imageParent, double x, double y, TextAlign alignment)
    : endX(x - 10), align(alignment) {
    textLayer = PartsManager::addSprite(textParent, endX, y);
    imageLayer = PartsManager::addSprite(imageParent, endX, y);
    limitTimeText = PartsManager::addTextBox(textLayer, 0, 0, 100, 26, 30, 0xFFFFFF, "300");
    limitBeforText = PartsManager::addImage(imageLayer, 0, 10, "BarTopLabelLeft");
    limitAfterDays = PartsManager::addImage(imageLayer, 0, 10, "BarTopLabelDays", false);
    limitAfterHours = PartsManager::addImage(imageLayer, 0, 10, "BarTopLabelHours", false);
    limitAfterMinutes = PartsManager::addImage(imageLayer, 0, 10, "BarTopLabelMinutes", false);
    limitAfterSeconds = PartsManager::addImage(imageLayer, 0, 10, "BarTopLabelSeconds", false);
}

void TextLimit::setTime(double seconds, Color color) {
    const std::pair<double, Ref<Image>> units[] = {
        {24 * 60 * 60, limitAfterDays}, {60 * 60, limitAfterHours}, {60, limitAfterMinutes}, {1, limitAfterSeconds}};
    for (const auto& [length, unit] : units) {
        // The units run from longest to shortest and the first that fits wins: 172800 gives 2
        // days, 7200 gives 2 hours. The absolute value lets -7200 count in hours too, and the test
        // for 1 catches anything under a second.
        if (std::abs(seconds) >= length || length == 1) {
            show(std::to_string(toInt(seconds / length)), 38, color, unit);
            break;
        }
    }
    // Undoes the lift that `setInfinity` gives its larger sign.
    limitTimeText->set_y(0);
    // With `endX` 500 and a width of 200 the layers start at 300, or at 400 when centred.
    moveLayers(endX - imageLayer->get_width() / (align == TextAlign::CENTER ? 2 : 1));
}

void TextLimit::setInfinity(Color color) {
    show("∞", 50, color, limitAfterHours);
    limitTimeText->set_y(-5);
    moveLayers(endX - imageLayer->get_width());
}

void TextLimit::set_isVisible(bool value) {
    textLayer->set_visible(value);
    imageLayer->set_visible(value);
}

void TextLimit::show(const std::string& text, int size, Color color, const Ref<Image>& unit) {
    // Set before the colour and text, which are what apply a new size.
    limitTimeText->size = size;
    limitTimeText->set_color(color);
    limitTimeText->set_text(text);
    // The old unit is hidden before the new one is shown; the other way round, a repeated unit
    // would vanish.
    if (limitAfterText) {
        limitAfterText->set_visible(false);
    }
    limitAfterText = unit;
    unit->set_visible(true);
    PartsManager::placeAfter(limitTimeText, limitBeforText, 10);
    PartsManager::placeAfter(unit, limitTimeText, 10);
}

void TextLimit::moveLayers(double x) {
    textLayer->set_x(x);
    imageLayer->set_x(x);
}

} // namespace game
