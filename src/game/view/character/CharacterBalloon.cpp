/*
 * Draws a progress bar and a countdown from the elapsed and total seconds given to setProgress.
 * The bar is an image that slides behind a fixed mask of the same shape, and the text is rewritten
 * only when its whole second changes.
 */
#include "game/view/character/CharacterBalloon.h"

#include "game/component/PartsManager.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double WIDTH = 176;
constexpr double BAR_WIDTH = 140;

} // namespace

CharacterBalloon::CharacterBalloon(Sprite* parent, double x, double y, const std::string& colour) {
    parent->addChild(this);
    const auto imageLayer = PartsManager::addSprite(this, x, y);
    PartsManager::addImage(imageLayer, 0, 0, "EarthSearchMessageFrame" + colour);
    // Any colour but "Blue" gets the searching label.
    PartsManager::addImage(imageLayer, 45, 21, colour == "Blue" ? "EarthLabelMoving" : "EarthLabelSearching");
    PartsManager::addImage(imageLayer, 18, 80, "EarthSearchBarBackGround" + colour);
    const auto holder = PartsManager::addSprite(imageLayer, 18, 80);
    holder->set_mask(PartsManager::addImage(nullptr, 0, 0, "EarthSearchBar" + colour));
    progressBar = PartsManager::addImage(holder, -BAR_WIDTH / 2, 0, "EarthSearchBar" + colour);

    const auto textLayer = PartsManager::addSprite(this, x, y);
    progressText = PartsManager::addTextBox(textLayer, WIDTH / 2, 48, 150, 28, 38, GameConfig::COLOR_BLUE);
}

void CharacterBalloon::setProgress(double elapsed, double maximum) {
    const double done = maximum > 0 ? std::min(elapsed / maximum, 1.0) : 1;
    // With 3 of 12 seconds gone, done is 0.25 and the bar sits at -105; at 0 it lies wholly left
    // of the mask, at 1 it fills it.
    progressBar->set_x((done - 1) * BAR_WIDTH);
    if (const double left = std::ceil(std::max(maximum - elapsed, 0.0)); left != shown) {
        shown = left;
        progressText->set_text(timerStr(left));
        // The width depends on the new text, so centring has to follow set_text.
        progressText->set_x((WIDTH - progressText->get_width()) / 2);
    }
}

std::string CharacterBalloon::timerStr(double seconds) {
    // 90.2 seconds become 91 and show as 01:31. Minutes wrap at 100, so 6000 seconds show as
    // 00:00.
    const int whole = toInt(std::ceil(std::max(seconds, 0.0)));
    return "（" + text::zeroPad(whole / 60 % 100, 2) + ":" + text::zeroPad(whole % 60, 2) + "）";
}

} // namespace game
