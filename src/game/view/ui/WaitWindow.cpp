/*
 * Animates the busy indicator by showing one of eight stacked pictures at a time, stepped by a
 * timer that runs only while the window is shown.
 */
#include "game/view/ui/WaitWindow.h"

#include "game/component/PartsManager.h"
#include "platform/base/Timer.h"

namespace game {

namespace {

constexpr int PHASES = 8;
constexpr double PHASE_MS = 100;
constexpr double SPINNER_RADIUS = 48;

} // namespace

void WaitWindow::init() {
    const auto plate = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x000000);
    plate->set_alpha(0);
    addChild(plate);
    const auto progress = PartsManager::addSprite(this, GameConfig::stageWidth / 2, GameConfig::stageHeight / 2);
    for (int phase = 1; phase <= PHASES; ++phase) {
        // The names end in 01 to 08; the fixed 0 fits only while PHASES stays below 10.
        progressImages.push_back(PartsManager::addImage(progress, -SPINNER_RADIUS, -SPINNER_RADIUS,
                                                        "CommonCirclerCircle0" + std::to_string(phase), false));
    }
    wait(true);
}

// The timer is made on first use, so this may be called before init.
void WaitWindow::wait(bool show) {
    set_visible(show);
    if (!timer) {
        timer = make<Timer>(PHASE_MS, bind(this, &WaitWindow::onTick));
    }
    if (show) {
        timer->start();
    } else {
        timer->stop();
    }
}

void WaitWindow::onTick() {
    // The first calls are made before there are any pictures.
    if (progressImages.empty()) {
        return;
    }
    progressImages[counter]->set_visible(false);
    // Wraps round: with eight pictures, 7 is followed by 0.
    counter = (counter + 1) % progressImages.size();
    progressImages[counter]->set_visible(true);
}

} // namespace game
