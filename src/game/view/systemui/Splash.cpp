/*
 * Runs the start screen as a chain of steps: a delayed tween swaps the logo for the title, a timer
 * then steps the title movie, and clear() brings up the start button. From then on a released
 * touch either closes the screen or hands the movie to the prologue, whose end closes it too.
 * Loading and the logo's delay run independently, so clear() may come before showTitle().
 * `isClosed` keeps late calls away from the members that release() sets to null.
 */
#include "game/view/systemui/Splash.h"

#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/view/systemui/Prologue.h"
#include "game/view/systemui/SplashProgress.h"
#include "game/view/systemui/SystemKit.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Timer.h"
#include "platform/clip/Clip.h"
#include "platform/display/Touch.h"
#include "platform/host/Host.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double LOGO_SECONDS = 2;
constexpr double LOGO_SHARE_OF_WIDTH = 0.8;
constexpr Point START_BUTTON_CENTER{360, 940};

// The title movie plays up to its last title frame once, then loops.
constexpr int LAST_TITLE_FRAME = 80;
constexpr int LOOP_START = 21;
constexpr int LOOP_LENGTH = 60;

/// Up to this step it is the tutorial that lets a new player in.
constexpr int LAST_GUIDED_ENTRY_STEP = 2;

} // namespace

Splash::Splash(Sprite* parent, double screenWidth, double screenHeight) {
    parent->addChild(this);
    buildLogo(screenWidth, screenHeight);
    buildTitle(screenWidth, screenHeight);
    addEventListener(TouchEvent::TOUCH, bind(this, &Splash::onTouch));
    // In effect a timer: the fade itself takes a hundredth of a second after the delay, and its
    // completion moves on to the title. The tween is kept so that it can be stopped early.
    opening = Tween::delay(Tween::to(titleLayer, {{Property::ALPHA, 1}}, 0.01), LOGO_SECONDS)
                  ->onComplete(bind(this, &Splash::showTitle))
                  ->play();
}

void Splash::buildLogo(double screenWidth, double screenHeight) {
    addChild(make<Quad>(screenWidth, screenHeight, 0xFFFFFF));
    logo = SystemKit::addBitmap(this, 0, 0, "SplashScreen");
    // A picture 500 wide on a screen 1000 wide gets scale 1.6. The width is read again below,
    // after scaling, to center the logo.
    logo->set_scale(screenWidth * LOGO_SHARE_OF_WIDTH / logo->get_width());
    logo->moveTo((screenWidth - logo->get_width()) / 2, (screenHeight - logo->get_height()) / 2);
}

void Splash::buildTitle(double screenWidth, double screenHeight) {
    titleLayer = PartsManager::addSprite(this, 0, 0, true, true);
    // Built at once but transparent, so the progress bar can take reports while the logo still
    // shows.
    titleLayer->set_alpha(0);
    titleLayer->addChild(make<Quad>(screenWidth, screenHeight, 0x000000));
    titleFrame = PartsManager::addSprite(titleLayer, 0, 0, true, true);
    SystemKit::fitToScreen(titleFrame, screenWidth, screenHeight);
    SystemKit::addBitmap(titleFrame, 0, 0, "BackGround");

    movie = make<Clip>(make<ClipData>(Host::current().readResource("animation/Title01.json")));
    PartsManager::place(titleFrame, movie, GameConfig::stageWidth / 2, GameConfig::stageHeight / 2);

    startLayer = PartsManager::addSprite(titleFrame, 0, 0, false, true);
    startEffect = SystemKit::addBitmap(startLayer, 0, 0, "StartEffect");
    startEffect->set_alpha(0);
    const auto startBt = SystemKit::addBitmap(startLayer, 0, 0, "StartBt");
    // Centered by the button's own picture, not by the glow: a button of 200 by 100 puts the layer
    // at 260, 890.
    startLayer->moveTo(START_BUTTON_CENTER.x - startBt->get_width() / 2,
                       START_BUTTON_CENTER.y - startBt->get_height() / 2);

    progress = make<SplashProgress>(titleFrame);
}

void Splash::showTitle() {
    // startPrologue() may get here before the delay is over. Stopping the tween keeps its
    // completion from running this a second time.
    Tween::stop(opening);
    titleLayer->set_alpha(1);
    logo->set_visible(false);
    GameConfig::soundManager->bgmRequest(BgmKind::Zevudize);
    titleStartTime = Loop::uptime();
    titleTimer = make<Timer>(SystemKit::TICK_MS, bind(this, &Splash::onTitleTick));
    titleTimer->start();
}

void Splash::onTitleTick() {
    const int count = SystemKit::movieFramesIn(Loop::uptime() - titleStartTime);
    // The frame follows from the time elapsed, so a late tick skips frames. The loop stays within
    // 21 to 80: count 119 gives frame 80, count 120 gives 21.
    movie->gotoAndStop(count < LAST_TITLE_FRAME ? count : count % LOOP_LENGTH + LOOP_START);
}

void Splash::setProgress(int value) {
    if (!isClosed) {
        progress->report(value);
    }
}

void Splash::clear() {
    // A second call would overwrite `pulse`, and the first pulse could then no longer be stopped.
    // After closing, the members used below are null.
    if (isClosed || isLoadingEnd) {
        return;
    }
    isLoadingEnd = true;
    startLayer->set_visible(true);
    pulse = Tween::repeat(Tween::serial({Tween::to(startEffect, {{Property::ALPHA, 1}}, 1),
                                         Tween::to(startEffect, {{Property::ALPHA, 0}}, 1)}))
                ->play();
    progress->finish();
}

void Splash::onTouch(TouchEvent& event) {
    const bool isReleased = event.getTouch(this, TouchPhase::ENDED) != nullptr;
    // A running prologue comes first, so that touches only change its speed and cannot start or
    // close anything. Before loading has ended, a tap matches no branch and is ignored.
    if (prologue) {
        prologue->set_isHurried(!isReleased);
    } else if (isLoadingEnd && isReleased && isPrologue) {
        startPrologue();
    } else if (isLoadingEnd && isReleased) {
        close();
    }
}

void Splash::startPrologue() {
    // Loading can end while the logo still shows. The title must not come up later and take the movie back.
    if (opening) {
        showTitle();
    }
    // The prologue steps the same clip, so two timers would fight over its frame. The timer exists
    // by now, because showTitle() has run either earlier or just above.
    titleTimer->stop();
    // Stopped before its target goes: the pulse animates the glow inside the start layer.
    Tween::stop(pulse);
    startLayer->dispose();
    prologue = make<Prologue>(titleFrame, movie, bind(this, &Splash::onPrologueEnd));
}

void Splash::onPrologueEnd() {
    // Comes before close(), which reads the tutorial's step.
    GameConfig::tutorial->step00_1();
    close();
}

void Splash::close() {
    // The flag guards only the release. The checks below run on each call, so a later one can
    // still unlock the game once `mainView` exists.
    if (!std::exchange(isClosed, true)) {
        release();
    }
    if (GameConfig::mainView && GameConfig::tutorial->step > LAST_GUIDED_ENTRY_STEP) {
        SystemKit::setGameTouchable(true);
        PageManager::levelUp->start();
    }
    if (GameConfig::gameLogic && GameConfig::gameLogic->nowMode == ModeType::EARTH) {
        GameConfig::soundManager->bgmRequest(BgmKind::Earth);
    }
}

/// The splash itself is kept for the rest of the run, so it lets go of everything that holds a picture.
void Splash::release() {
    // Tweens and timers stop before the members they work on become null; a title tick would
    // otherwise reach for a movie that is gone. The title timer is still null if the splash closes
    // during the logo.
    Tween::stop(opening);
    Tween::stop(pulse);
    if (titleTimer) {
        titleTimer->stop();
    }
    if (prologue) {
        prologue->dispose();
    }
    // The splash can close before finish() was called, and then the bar's timer runs until this.
    progress->dispose();
    removeChildren();
    dispose();
    logo = startEffect = nullptr;
    titleLayer = titleFrame = startLayer = nullptr;
    movie = nullptr;
    progress = nullptr;
    prologue = nullptr;
}

} // namespace game
