/*
 * Plays the ending as a chain of steps, each of which removes its own listener and sets up the
 * next. The home scenery fades out as the closing message fades in, a tap starts the staff roll,
 * and the roll climbs until its last screen is left. Another tap fades the scenery back in and
 * leads to the home page. The roll is built separately and reports when it is complete; until then
 * onEnter moves nothing.
 */
#include "game/view/ui/home/Ending.h"

#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/StaffRoll.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr int CLOSING_MESSAGE_ID = 90001;
constexpr double FADE_SECONDS = 5;
// Milliseconds for each point: 20 gives 50 points a second, and 5 gives 200.
constexpr int NORMAL_PITCH = 20;
constexpr int HURRIED_PITCH = 5;
/// The roll stops when this much of it is left on the screen.
constexpr double LAST_SCREEN_HEIGHT = 1100;

/// The area level-up that follows the ending unlocks them again.
void lockHome() {
    PageManager::basic->set_touchable(false);
    PageManager::cosmos->set_touchable(false);
}

} // namespace

void Ending::init() {
    PageBase::init();
    // Covers the whole stage, so that a touch beside the text still belongs to this page.
    const auto touchPlate = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x000000);
    touchPlate->set_alpha(0);
    addChild(touchPlate);
    buildMessage();

    // Starts one stage height down, so the roll waits just below the screen.
    container = PartsManager::addSprite(this, 0, GameConfig::stageHeight);
    isLoading = false;
    staffRoll = make<StaffRoll>(container);
    // Added before init, so that a completion reported during the call is not missed.
    staffRoll->addEventListener(Event::COMPLETE, bind(this, &Ending::initNext));
    staffRoll->clear();
    staffRoll->init();
}

void Ending::buildMessage() {
    // Without a record for this message the text stays empty and the timeline runs on unchanged.
    const auto record = GameConfig::master->messageMaster.map.get(CLOSING_MESSAGE_ID);
    ending = PartsManager::addSprite(this, 0, 0);
    ending->set_alpha(0);
    textField = PartsManager::addTextField(ending, 0, 0, 518, 108, 38, GameConfig::COLOR_DEFAULT,
                                           record ? record->message : "", TextAlign::CENTER);
    textField->set_width(518);
    ending->moveTo((GameConfig::stageWidth - ending->get_width()) / 2,
                   (GameConfig::stageHeight - ending->get_height()) / 2);
}

void Ending::initNext() {
    staffRoll->removeEventListener(Event::COMPLETE, bind(this, &Ending::initNext));
    isLoading = true;
    // The height counts only now that the roll is complete. A roll 5000 high comes to rest at
    // -3900, which leaves its last 1100 points below the top of the screen.
    restY = -(container->get_height() - LAST_SCREEN_HEIGHT);
    PageManager::waitWindow->wait(false);
}

// The star field is not among the targets, so it remains as the backdrop throughout.
Ref<Tween> Ending::crossFade(double alpha, const Ref<Sprite>& own) {
    const Cosmos& cosmos = *PageManager::cosmos;
    const auto fade = [](const Ref<DisplayObject>& target, double to) {
        return Tween::to(target, {{Property::ALPHA, to}}, FADE_SECONDS);
    };
    return Tween::parallel({
        fade(PageManager::basic, alpha),
        fade(cosmos.starLayer, alpha),
        fade(cosmos.earth, alpha),
        fade(cosmos.zevudize, alpha),
        fade(own, 1 - alpha),
    });
}

void Ending::pageStart() {
    GameConfig::soundManager->bgmRequest(BgmKind::Ending);
    lockHome();
    ending->set_alpha(0);
    startTween = crossFade(0, ending)->onComplete(bind(this, &Ending::onEnd))->play();
}

void Ending::onEnd() {
    // Listening starts only after the fade, so a tap during it does not start the roll.
    addEventListener(TouchEvent::TOUCH, bind(this, &Ending::onTouch));
}

void Ending::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::ENDED) != nullptr) {
        removeEventListener(TouchEvent::TOUCH, bind(this, &Ending::onTouch));
        endRoll();
    }
}

void Ending::endRoll() {
    // Set at the tap, so that the first step does not count the time since the page was built.
    scrollNowTime = Loop::now();
    scrollPitch = NORMAL_PITCH;
    // This listener sits on the global frame loop and not on the page, so it has to be removed
    // there when the roll stops.
    Loop::frames().addEventListener(Event::ENTER_FRAME, bind(this, &Ending::onEnter));
    addEventListener(TouchEvent::TOUCH, bind(this, &Ending::scrollTouch));
}

void Ending::scrollTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::BEGAN) != nullptr) {
        scrollPitch = HURRIED_PITCH;
    } else if (event.getTouch(this, TouchPhase::ENDED) != nullptr) {
        scrollPitch = NORMAL_PITCH;
    }
}

void Ending::onEnter() {
    if (!isLoading || GameConfig::sleepRenderer) {
        return;
    }
    const double now = Loop::now();
    // Movement follows elapsed time and not the number of frames: 16 milliseconds move the roll
    // 0.8 points, or 3.2 when hurried.
    scrollTime = now - std::exchange(scrollNowTime, now);
    const double distance = scrollTime / scrollPitch;
    container->set_y(container->get_y() - distance);
    // The closing message climbs with the roll and leaves the screen ahead of it.
    ending->set_y(ending->get_y() - distance);
    if (container->get_y() < restY) {
        Loop::frames().removeEventListener(Event::ENTER_FRAME, bind(this, &Ending::onEnter));
        endComplete();
    }
}

void Ending::endComplete() {
    // The last step may overshoot, so the roll is set back to its exact resting place.
    container->set_y(restY);
    removeEventListener(TouchEvent::TOUCH, bind(this, &Ending::scrollTouch));
    addEventListener(TouchEvent::TOUCH, bind(this, &Ending::onTouch2));
}

void Ending::onTouch2(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::ENDED) != nullptr) {
        removeEventListener(TouchEvent::TOUCH, bind(this, &Ending::onTouch2));
        endOut();
    }
}

void Ending::endOut() {
    // The reverse of the opening fade: the scenery returns to full and the roll fades out.
    endTween = crossFade(1, container)->onComplete(bind(this, &Ending::onComplete))->play();
}

void Ending::onComplete() {
    // Locked once more before the change of page, so that no tap reaches the home scenery now that
    // it is visible again.
    lockHome();
    textField->dispose();
    staffRoll->clearFixedPart();
    GameConfig::tutorial->symbolMessage10811();
    changePage(PageManager::home);
    GameConfig::soundManager->bgmRequest(BgmKind::Zevudize);
}

} // namespace game
