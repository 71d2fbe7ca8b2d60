/*
 * Raises the planet's level behind a white flash, then plays a clip and lets the tutorial go on.
 * setLevel comes first: it stores the level, locks the home and loads the clip. begin then fades
 * the shared white board in, onLevelUp changes the planet's level while the board is opaque, and a
 * second fade leads to playClip. onLoop unlocks the home again, and pageEnd does so if the page
 * goes earlier.
 */
#include "game/view/ui/home/ZevudizeLevelUp.h"

#include "game/core/GameConfig.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

/// The god's messages that wait for the planet to reach level 2 and level 3.
constexpr int SECOND_LEVEL_MESSAGE = 10402;
constexpr int THIRD_LEVEL_MESSAGE = 10803;

} // namespace

ZevudizeLevelUp::ZevudizeLevelUp(std::string name)
    : CelebrationPage(std::move(name), AnimationName::ZEVUDIZE_LEVELUP) {}

void ZevudizeLevelUp::setLevel(int level) {
    if (!initFlag) {
        init();
    }
    nextLv = level;
    set_alpha(1);
    setCovering(true);
    loadClip();
}

void ZevudizeLevelUp::setCovering(bool value) {
    isCovering = value;
    PageManager::cosmos->set_touchable(!value);
    PageManager::basic->set_touchable(!value);
    PageManager::home->ranking->set_touchable(!value);
    // The alpha goes back to 0 both ways, so the fade in begin starts from a clear board that is
    // already visible.
    MainView::instance->whiteBoard->set_alpha(0);
    MainView::instance->whiteBoard->set_visible(value);
}

void ZevudizeLevelUp::begin() {
    lvUpTween = Tween::to(MainView::instance->whiteBoard, {{Property::ALPHA, 1}}, 1);
    lvUpTween->onComplete(bind(this, &ZevudizeLevelUp::onLevelUp))->play();
}

void ZevudizeLevelUp::onLevelUp() {
    PageManager::zevudize->setLevel(nextLv);
    lvUpTween = Tween::to(MainView::instance->whiteBoard, {{Property::ALPHA, 0}}, 2);
    lvUpTween->onComplete(bind(this, &ZevudizeLevelUp::onLevelUpComplete))->play();
}

void ZevudizeLevelUp::onLevelUpComplete() {
    playClip();
}

void ZevudizeLevelUp::onLoop() {
    setCovering(false);
    // Only these two steps wait for this page; at any other step the home is just unlocked and no
    // message follows.
    if (GameConfig::tutorial->step == SECOND_LEVEL_MESSAGE) {
        GameConfig::tutorial->symbolMessage10403();
    } else if (GameConfig::tutorial->step == THIRD_LEVEL_MESSAGE) {
        GameConfig::tutorial->symbolMessage10804();
    }
}

void ZevudizeLevelUp::onClosePage() {
    changeSubPage(PageManager::subBlank);
}

void ZevudizeLevelUp::startCloseTransition() {
    stopTransition();
    mainTween = Tween::to(this, {{Property::ALPHA, 0}}, 1, Ease::CUBIC_IN);
    mainTween->onComplete(bind(this, &ZevudizeLevelUp::closeTransitionComplete))->playOnDisplayClock();
}

void ZevudizeLevelUp::pageEnd() {
    CelebrationPage::pageEnd();
    // Both fades share lvUpTween, so this one stop covers whichever was started last.
    Tween::stop(lvUpTween);
    // Replaced by another page halfway, the screen must not leave the home locked.
    if (isCovering) {
        setCovering(false);
    }
}

} // namespace game
