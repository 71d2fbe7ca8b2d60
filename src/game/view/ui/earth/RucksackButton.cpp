/*
 * Draws a rucksack button with a count text over it. The setters store their value first and touch
 * the parts only once build() has made them, so the count can arrive before the page is built.
 */
#include "game/view/ui/earth/RucksackButton.h"

#include "game/component/PartsManager.h"
#include "game/component/button/IconButton.h"

namespace game {

namespace {

/// The count is centred on this x of the button, in its lower half.
constexpr double COUNT_CENTER = 130;
constexpr double COUNT_Y = 50;

} // namespace

void RucksackButton::build(Sprite* parent, double x, double y, const Listener& callBack) {
    PartsManager::place(parent, this, x, y);
    bt = make<IconButton>(this, 0, 0, 178, 10, "EarthTopBtRuck", "EarthBtRucksack", "CommonBtBlue200x98", callBack);
    numSp = PartsManager::addSprite(this, 0, COUNT_Y);
    numText = PartsManager::addTextBox(numSp, 0, 0, 100, 32, 32);
    // Draws a count stored before the build, in the colour that the tutorial flag asks for.
    set_setNumText(setNumText);
}

void RucksackButton::set_setNumText(std::string_view value) {
    setNumText = value;
    if (!numText) {
        return;
    }
    numText->set_color(isTutorial ? GameConfig::COLOR_HIDDEN : GameConfig::COLOR_DEFAULT);
    numText->set_text(value);
    // Recentred on each change, as the width varies: a text 40 wide puts the sprite at 130 - 20 =
    // 110.
    numSp->set_x(COUNT_CENTER - numText->textField->get_textWidth() / 2);
}

void RucksackButton::set_isTutorial(bool value) {
    isTutorial = value;
    if (!bt) {
        return;
    }
    numText->set_color(value ? GameConfig::COLOR_HIDDEN : GameConfig::COLOR_DEFAULT);
    bt->set_isTutorial(value);
}

} // namespace game
