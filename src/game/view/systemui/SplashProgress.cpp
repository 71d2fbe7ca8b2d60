/*
 * Shows loading as a sliding bar, a percentage and a count. report() updates the count at once but
 * only notes the percentage, which the timer's next tick brings to the screen. finish() forces
 * that last tick and stops the timer.
 */
#include "game/view/systemui/SplashProgress.h"

#include "game/component/PartsManager.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/base/Timer.h"
#include "platform/base/Xml.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Texture.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double BOX_WIDTH = 512;
constexpr double BAR_WIDTH = 508;

Ref<TextField> addFigure(Sprite* parent, const Ref<Font>& font, double y, TextAlign align) {
    auto figure = make<TextField>(font, 26, GameConfig::COLOR_DEFAULT);
    figure->set_width(BOX_WIDTH);
    figure->set_align(align);
    figure->set_text("0%");
    PartsManager::place(parent, figure, 0, y);
    return figure;
}

} // namespace

SplashProgress::SplashProgress(Sprite* parent) {
    PartsManager::place(parent, this, 104, 1180);
    set_touchable(false);
    SystemKit::addBitmap(this, 0, 0, "ProgressBack");
    const auto barHolder = PartsManager::addSprite(this, 2, 2);
    // Starts one full width to the left, outside the mask, so the bar is empty. Sliding it right
    // uncovers it.
    bar = SystemKit::addBitmap(barHolder, -BAR_WIDTH, 0, "ProgressBar");
    barHolder->set_mask(make<Image>(bar->get_texture()));

    const Host& host = Host::current();
    const auto font = make<BitmapFont>(Texture::fromPng(host.readResource("native/NumberFont.png")),
                                       Xml::parse(asText(host.readResource("native/NumberFont.xml"))));
    percentText = addFigure(this, font, 28, TextAlign::CENTER);
    counterText = addFigure(this, font, 26, TextAlign::RIGHT);

    timer = make<Timer>(20, bind(this, &SplashProgress::onTick));
    timer->start();
}

void SplashProgress::report(int value) {
    // Rounds down: 7 of 30 gives 23. Multiplying first keeps an integer division from giving 0
    // until the end. `loadingMax` must not be 0.
    nextNum = value * 100 / GameConfig::loadingMax;
    counterText->set_text(std::to_string(value) + "/" + std::to_string(GameConfig::loadingMax));
}

void SplashProgress::onTick() {
    // A lower report changes the count but neither bar nor percentage.
    if (num < nextNum) {
        num = nextNum;
        percentText->set_text(std::to_string(num) + "%");
        // At 25 % the bar stands at -381, which leaves 127 of its 508 points in view.
        bar->set_x(-BAR_WIDTH * (1 - num / 100.0));
    }
}

void SplashProgress::finish() {
    report(GameConfig::loadingMax);
    // Called by hand, since the timer stops before it could tick again.
    onTick();
    timer->stop();
    Tween::delay(Tween::to(this, {{Property::ALPHA, 0}}, 0.1), 1)->play();
}

void SplashProgress::dispose() {
    timer->stop();
    Sprite::dispose();
}

} // namespace game
