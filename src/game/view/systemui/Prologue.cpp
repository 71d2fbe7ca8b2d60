#include "game/view/systemui/Prologue.h"

#include "game/component/PartsManager.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/base/Timer.h"
#include "platform/clip/Clip.h"

namespace game {

namespace {

constexpr double FADE_IN_MS = 3000;
constexpr double WHITE_OUT_MS = 2500;
/// How long the text takes to rise by one point.
constexpr double READING_MS = 20;
constexpr double HURRIED_MS = 5;
/// The white-out begins when only this much of the text is left on the screen.
constexpr double LAST_LINES = 80;

// The movie's runs: a lead-in that goes over into a loop, and the closing.
constexpr int FIRST_FRAME = 80;
constexpr int LOOP_START = 101;
constexpr int LOOP_LENGTH = 20;
constexpr int CLOSING_START = 121;
constexpr int CLOSING_END = 154;

} // namespace

Prologue::Prologue(Sprite* parent, const Ref<Clip>& titleMovie, const Callback<>& onWhite)
    : movie(titleMovie), onEnd(onWhite), phaseStart(Loop::uptime()), lastTick(phaseStart) {
    parent->addChild(this);
    backdrop = SystemKit::addBackdrop(this, 0x102747, 0);

    // A square, so that it also covers the sides of a screen wider than the frame.
    white = make<Quad>(GameConfig::stageHeight, GameConfig::stageHeight);
    white->set_alpha(0);
    PartsManager::place(this, white, (GameConfig::stageWidth - GameConfig::stageHeight) / 2, 0);

    story = SystemKit::addBitmap(this, 0, 0, "PROLOGUE");
    story->moveTo((GameConfig::stageWidth - story->get_width()) / 2,
                  (GameConfig::stageHeight - story->get_height()) / 2 + 100);
    story->set_alpha(0);

    timer = make<Timer>(SystemKit::TICK_MS, bind(this, &Prologue::onTick));
    timer->start();
}

void Prologue::onTick() {
    const double now = Loop::uptime();
    if (story->get_visible()) {
        raiseText(now);
    } else {
        playClosingFrames(now);
    }
    lastTick = now;
    if (whiteOutStart) {
        whiten(now);
    }
}

void Prologue::raiseText(double now) {
    const double elapsed = now - phaseStart;
    const int count = FIRST_FRAME + SystemKit::movieFramesIn(elapsed);
    movie->gotoAndStop(count < LOOP_START + LOOP_LENGTH - 1 ? count : count % LOOP_LENGTH + LOOP_START);
    backdrop->set_alpha(elapsed <= FADE_IN_MS ? elapsed / 5000 : 0.5);
    story->set_alpha(elapsed / FADE_IN_MS);

    story->set_y(story->get_y() - (now - lastTick) / (isHurried ? HURRIED_MS : READING_MS));
    const double bottom = story->get_y() + story->get_height();
    if (bottom < LAST_LINES && !whiteOutStart) {
        whiteOutStart = now;
    }
    if (bottom < 0) {
        story->set_visible(false);
        phaseStart = now;
    }
}

void Prologue::playClosingFrames(double now) {
    const int frame = CLOSING_START + SystemKit::movieFramesIn(now - phaseStart);
    movie->gotoAndStop(frame);
    movie->set_visible(frame <= CLOSING_END);
}

void Prologue::whiten(double now) {
    white->set_alpha((now - *whiteOutStart) / WHITE_OUT_MS);
    if (white->get_alpha() >= 1) {
        timer->stop();
        onEnd();
    }
}

void Prologue::dispose() {
    timer->stop();
    Sprite::dispose();
}

} // namespace game
