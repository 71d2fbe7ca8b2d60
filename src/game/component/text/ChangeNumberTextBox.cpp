/*
 * Draws a change from one number to another as a row of parts spread over two layers. The
 * constructor makes the parts, `setData` fills and measures them and lays them out from the mark
 * rightward, and `centeringArrow` can then lay them out again from the arrow outward. The two
 * layers keep the same position and visibility, so a part's x means the same in either.
 */
#include "game/component/text/ChangeNumberTextBox.h"

#include "game/component/IconCharacterType.h"
#include "game/component/PartsManager.h"
#include "game/component/mark/MarkBase.h"
#include "game/component/text/TextItemNum.h"

namespace game {

namespace {

constexpr double GAP = 5;

} // namespace

ChangeNumberTextBox::ChangeNumberTextBox(Sprite* textParent, Sprite* colorParent, double x, double y, int size,
                                         Color colorBefore, Color colorAfter, IconType type)
    : textLayer(PartsManager::addSprite(textParent, x, y)), colorLayer(PartsManager::addSprite(colorParent, x, y)),
      iconType(type), colorA(colorBefore), colorB(colorAfter) {
    // NONE and NONECOIN borrow the ITEM mark, since the layout code uses `icon` without a null
    // check.
    const bool hasOwnMark = type != IconType::NONE && type != IconType::NONECOIN;
    icon = MarkBase::forNumber(textLayer, hasOwnMark ? type : IconType::ITEM);
    if (type == IconType::RUCK) {
        icon->moveTo(4, 0);
    }
    beforNumText = PartsManager::addTextBox(textLayer, 33, -3, 100, size, size, colorA);
    arrow = PartsManager::addSprite(textLayer, 66, 0);
    arrowOrange = PartsManager::addMark(arrow, 0, 4, IconCharacterType::TextArrowOrange, false);
    // Never shown: every change is drawn with the orange arrow.
    arrowBlue = PartsManager::addMark(arrow, 0, 4, IconCharacterType::TextArrowBlue, false);
    afterNumText = PartsManager::addTextBox(textLayer, 124, -3, 100, size, size, colorAfter);
    numLack = PartsManager::addMark(textLayer, 0, 4, IconCharacterType::TextLabelLack, false);
}

void ChangeNumberTextBox::setData(int before, int after, bool lack) {
    // Kinds other than COIN become NONE here and print plain digits.
    const IconType style = iconType == IconType::COIN ? IconType::COIN : IconType::NONE;
    // The colour also decides the layer: a new value in the default colour joins `textLayer`, a
    // red or tinted one `colorLayer`. It is chosen anew on each call, so the box can move back and
    // forth.
    const Color color = after < 0 ? GameConfig::COLOR_RED : colorB;
    beforNumText->set_text(TextItemNum::format(before, style));
    afterNumText->set_color(color);
    afterNumText->set_text(TextItemNum::format(after, style));
    (color == GameConfig::COLOR_DEFAULT ? textLayer : colorLayer)->addChild(afterNumText);

    arrowOrange->set_visible(true);
    arrow->set_visible(!lack);
    afterNumText->set_visible(!lack);
    numLack->set_visible(lack);

    // The texts must be set by now, because each place depends on the measured width of the part
    // before it. The arrow and the shortage label get the same x, as only one of them shows.
    PartsManager::placeAfter(beforNumText, icon, GAP);
    PartsManager::placeAfter(arrow, beforNumText, GAP);
    PartsManager::placeAfter(numLack, beforNumText, GAP);
    afterNumText->set_x(arrow->get_x() + arrowOrange->get_width() + GAP);
    width = afterNumText->get_x() + afterNumText->get_width() - icon->get_x();
}

// Call it after `setData`, whose texts it measures. With `arrowX` 200, an old value 60 wide and a
// mark 30 wide, the old value goes to 125 and the mark to 90. `setData` starts from the mark
// wherever it now stands, so a new value needs this call again.
void ChangeNumberTextBox::centeringArrow(double arrowX) {
    arrow->set_x(arrowX);
    beforNumText->set_x(arrowX - beforNumText->get_width() - 15);
    icon->set_x(beforNumText->get_x() - icon->get_width() - GAP);
    afterNumText->set_x(arrowX + arrowOrange->get_width() + 10);
    PartsManager::placeAfter(numLack, beforNumText, GAP);
}

void ChangeNumberTextBox::set_x(double value) {
    textLayer->set_x(value);
    colorLayer->set_x(value);
}

void ChangeNumberTextBox::set_y(double value) {
    textLayer->set_y(value);
    colorLayer->set_y(value);
}

void ChangeNumberTextBox::set_visible(bool value) {
    textLayer->set_visible(value);
    colorLayer->set_visible(value);
}

} // namespace game
