/*
 * Holds back a level-up celebration until two things have happened: the clip has loaded and the
 * page has been started. Each sets its own flag and checks the other's, so whichever comes second
 * calls begin. The subclass then uses playClip, which runs the opening once and goes over to the
 * loop. Ending the page resets both flags and disposes of the animation, so each showing needs a
 * new loadClip.
 */
#include "game/view/ui/home/CelebrationPage.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/view/ui/MainView.h"
#include "platform/clip/Clip.h"

namespace game {

CelebrationPage::CelebrationPage(std::string name, AnimationName clipName)
    : PageSubBase(std::move(name)), animationName(clipName) {}

void CelebrationPage::init() {
    PageSubBase::init();
    anime = PartsManager::addSprite(this, 0, 0);
}

void CelebrationPage::loadClip() {
    isLoad = false;
    GameConfig::animationManager->loadAnimation(animationName, bind(this, &CelebrationPage::onComplete));
}

void CelebrationPage::onComplete() {
    mc = GameConfig::animationManager->getAnimation(animationName)->mc;
    isLoad = true;
    if (isStart) {
        begin();
    }
}

void CelebrationPage::start() {
    // The exchange lets only the first call through, so a repeated start cannot begin the
    // celebration twice.
    if (!std::exchange(isStart, true) && isLoad) {
        begin();
    }
}

void CelebrationPage::pageStart() {
    // Added before the direct check, which removes it again if the view already takes touches.
    addEventListener(Event::ENTER_FRAME, bind(this, &CelebrationPage::startWhenWatched));
    startWhenWatched();
}

void CelebrationPage::startWhenWatched() {
    if (MainView::instance->get_touchable()) {
        removeEventListener(Event::ENTER_FRAME, bind(this, &CelebrationPage::startWhenWatched));
        start();
    }
}

void CelebrationPage::playClip() {
    GameConfig::soundManager->seRequest(SeKind::LevelUp);
    PartsManager::place(anime, mc, 104, 384);
    mc->set_loop(false);
    mc->addEventListener(Clip::SEQUENCE_END, bind(this, &CelebrationPage::onOpeningEnd));
    mc->setSequence("start");
}

void CelebrationPage::onOpeningEnd() {
    // Removed before the looping sequence starts, so that onLoop is called once for each opening.
    mc->removeEventListener(Clip::SEQUENCE_END, bind(this, &CelebrationPage::onOpeningEnd));
    mc->set_loop(true);
    mc->setSequence("kira");
    onLoop();
}

void CelebrationPage::pageEnd() {
    // The page may end before the view has ever taken touches, with the listener still waiting.
    removeEventListener(Event::ENTER_FRAME, bind(this, &CelebrationPage::startWhenWatched));
    isLoad = false;
    isStart = false;
    mc = nullptr;
    GameConfig::animationManager->disposeAnimation(animationName);
}

} // namespace game
