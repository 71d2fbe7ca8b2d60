/*
 * Builds the planet's buttons, opens and locks them by the tutorial, and moves the rocket. A
 * take-off runs from `startIdling` to `startLocket`, which lifts off after a second and ends in
 * `onFlightEnd`; a landing runs through `returnIdling`, `returnLocket` and `returnComplete`. Those
 * public steps are called from outside, in that order. Both directions share the rocket's layer,
 * one `timer` and one `flight` tween, so each landing first undoes what the take-off moved.
 */
#include "game/view/ui/home/Zevudize.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/SoundManager.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/Locket.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Timer.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// Where the picture of the planet and each building's button lie at one level.
struct PlanetLayout {
    Point planet;
    Point shop;
    Point bar;
    Point labo;
    Point myHome;
};

// Indexed by the level minus 1; the number of rows also sets the highest level that `setLevel`
// accepts.
constexpr std::array<PlanetLayout, 3> LAYOUTS{{
    {{0, 0}, {105, 137}, {579, 67}, {630, 591}, {370, 132}},
    {{2, 2}, {62, 114}, {600, 82}, {610, 572}, {366, 46}},
    {{2, 2}, {20, 78}, {572, 6}, {600, 564}, {346, -56}},
}};

/// The rocket on its pad, and where it waits before a landing.
constexpr Point shipPos(58, 247);
constexpr Point shipStartPos(-357, 648);

/// The steps of the opening tutorial that wait for a tap on the bar and on the ship.
constexpr int barOpen = 7;
constexpr int shipOpen = 13;
constexpr int shopOpen = TutorialStep::FIRST_TUTORIAL_COMPLETE;
constexpr int myhomeOpen = TutorialStep::FIRST_TUTORIAL_COMPLETE;

// The first range leaves out its last step, while the second includes it.
bool isLedToLabo(int step) {
    return (step >= TutorialStep::SECOND_TUTORIAL_START && step < TutorialStep::SECOND_TUTORIAL_COMPLETE) ||
           (step >= TutorialStep::MAKE_SYMBOL_GOLABO && step <= TutorialStep::MAKE_SYMBOL04);
}

} // namespace

void Zevudize::init() {
    PageBase::init();
    // The order of creation is the order of depth: what lies in `locketSpace` is behind the
    // planet, and the badges are in front of it.
    locketSpace = PartsManager::addSprite(this, 0, 0);
    homeBase = PartsManager::addSprite(this, 0, 0, true, true);
    batchLayer = PartsManager::addSprite(this, 0, 0);
    planetLayer = PartsManager::addSprite(homeBase, 0, 0, true, true);
    locketLayer = PartsManager::addSprite(homeBase, 0, 0, true, true);

    barBatch = PartsManager::addImage(batchLayer, 650, 60, "HomeNewBadge01", false);
    myHomeBatch = PartsManager::addImage(batchLayer, 450, 100, "HomeNewBadge01", false);
    laboBatch = PartsManager::addImage(batchLayer, 700, 560, "HomeNewBadge01", false);

    buildPlanet(1);
    // Puts the centre of the picture at this page's origin: a picture of 800 by 700 gives (-400,
    // -350). It needs the picture from `buildPlanet`, and the value from level 1 is kept for the
    // other levels.
    layerOrigin = {-homeTopBase->get_width() / 2, -homeTopBase->get_height() / 2};
    restLayers();

    // The ship button is not in `planetLayer`, so it outlives a rebuild by `setLevel`.
    shipBt = make<SimpleButton>(locketLayer, 114, 608, "", "HomeTopBtShip01", bind(this, &Zevudize::onShip));
    shipLayer = PartsManager::addSprite(locketLayer, 114, 548, false);
    maskImage = PartsManager::addImage(nullptr, 0, 0, "HomeTopShipMask");
    shipLayer->set_mask(maskImage);
    locket = make<Locket>(shipLayer, shipPos.x, shipPos.y);
}

// The level must be from 1 to 3, or `at` throws. The digit completes the image names, so level 2
// uses "HomeTopBtShop02". The picture is added first and lies under the buttons.
void Zevudize::buildPlanet(int level) {
    const PlanetLayout& layout = LAYOUTS.at(level - 1);
    const std::string digit = std::to_string(level);
    const auto addBuilding = [&](Point place, const char* name, void (Zevudize::*onTap)()) {
        return make<SimpleButton>(planetLayer, place.x, place.y, "", name + digit, bind(this, onTap));
    };
    homeTopBase = PartsManager::addImage(planetLayer, layout.planet.x, layout.planet.y, "HomeTopBase0" + digit);
    shopBt = addBuilding(layout.shop, "HomeTopBtShop0", &Zevudize::onShop);
    barBt = addBuilding(layout.bar, "HomeTopBtBar0", &Zevudize::onBar);
    laboBt = addBuilding(layout.labo, "HomeTopBtLabo0", &Zevudize::onLabo);
    myhomeBt = addBuilding(layout.myHome, "HomeTopBtMyHome0", &Zevudize::onMyhome);
}

void Zevudize::restLayers() {
    for (const auto& layer : {locketSpace, homeBase, batchLayer}) {
        layer->moveTo(layerOrigin.x, layerOrigin.y);
        layer->set_scale(1);
    }
}

void Zevudize::setLevel(int value) {
    while (planetLayer->get_numChildren() > 0) {
        planetLayer->get_children().back()->dispose();
    }
    // A level of 0 becomes 1, and 5 becomes 3.
    const int level = std::clamp(value, 1, static_cast<int>(LAYOUTS.size()));
    buildPlanet(level);
    // The planet only grows after the tutorials.
    if (level == 1) {
        // The new buttons have none of the states that were set on the old ones, so the locks are
        // applied again.
        tutorialCheck();
    }
}

void Zevudize::set_tutorial(int value) {
    tutorial = value;
    // Before `init` there are no buttons to set, so only the value is kept.
    if (initFlag) {
        tutorialCheck();
    }
}

// Two counters meet here: `tutorial` is this page's own progress, and `step` is that of the shared
// tutorial. Until the first tutorial is complete, each building has its own condition; the bar,
// for one, opens at exactly 7 and then again from `EARTH_RETURN_COMPLETE`. Later the other four
// are shut together while the player is led to the labo.
void Zevudize::tutorialCheck() {
    const int step = GameConfig::tutorial->step;
    if (step < TutorialStep::FIRST_TUTORIAL_COMPLETE) {
        myhomeBt->set_isEnabled(tutorial >= myhomeOpen);
        shopBt->set_isEnabled(tutorial >= shopOpen);
        barBt->set_isEnabled(tutorial == barOpen || tutorial >= TutorialStep::EARTH_RETURN_COMPLETE);
        shipBt->set_isEnabled(tutorial >= shipOpen && step < TutorialStep::EARTH_RETURN_COMPLETE);
    } else {
        for (const auto& button : {myhomeBt, shopBt, barBt, shipBt}) {
            button->set_isEnabled(!isLedToLabo(step));
        }
    }
    setLaboLocked(step < TutorialStep::SECOND_TUTORIAL_START);
}

void Zevudize::setLaboLocked(bool locked) {
    laboBt->set_isEnabled(!locked);
    // Once opened, the labo never gets its lock icon back, even if a later call disables the
    // button. The icon lies in the badges' layer, so a planet rebuild does not remove it.
    hasLaboOpened = hasLaboOpened || !locked;
    if (!hasLaboOpened && !lockIcon) {
        lockIcon = PartsManager::addImage(batchLayer, 706, 670, "HomeIconLock");
    } else if (hasLaboOpened && lockIcon) {
        // Clears the member along with the disposal, so that the next call does not dispose the
        // icon again.
        std::exchange(lockIcon, nullptr)->dispose();
    }
}

void Zevudize::onShop() {
    leaveFor(PageManager::shop);
}

void Zevudize::onBar() {
    // Only the tap at step 7 advances the tutorial. The counter moves to 8 first, so a repeated
    // tap cannot run `step08` again; `onShip` does the same with 13 and 14.
    if (tutorial == barOpen) {
        set_tutorial(barOpen + 1);
        GameConfig::tutorial->step08();
    }
    leaveFor(PageManager::bar);
}

void Zevudize::onLabo() {
    leaveFor(PageManager::labo);
}

void Zevudize::onMyhome() {
    leaveFor(PageManager::myHome);
}

void Zevudize::onShip() {
    if (tutorial == shipOpen) {
        set_tutorial(shipOpen + 1);
        GameConfig::tutorial->step14();
    }
    leaveFor(PageManager::ship);
}

void Zevudize::leaveFor(const Ref<PageBase>& page) {
    // Until the home page is back, so that no second building is tapped while the pages change.
    set_touchable(false);
    changePage(page);
}

// Also undoes `changeDepth` by returning the rocket to its layer above the planet and restoring
// its mask, so both directions start from the same state.
void Zevudize::showRocket(Point place) {
    shipBt->set_visible(false);
    locketLayer->addChild(shipLayer);
    shipLayer->set_visible(true);
    shipLayer->set_mask(maskImage);
    locket->moveTo(place.x, place.y);
}

// Fires once. Stopping the previous timer means that a newly started phase cancels a call still
// waiting from an earlier one.
void Zevudize::startTimer(double milliseconds, const Callback<>& onDue) {
    if (timer) {
        timer->stop();
    }
    timer = make<Timer>(milliseconds, onDue, 1);
    timer->start();
}

void Zevudize::startIdling() {
    GameConfig::soundManager->seRequest(SeKind::ShipCharge);
    showRocket(shipPos);
    locket->start();
}

void Zevudize::startLocket() {
    startTimer(1000, bind(this, &Zevudize::moveLocket));
}

void Zevudize::moveLocket() {
    using enum Property;
    GameConfig::soundManager->seRequest(SeKind::ShipLaunch);
    locket->fire();

    // The flight itself is in the clip; these move the camera after it, from the planet to the Earth.
    const Cosmos& cosmos = *PageManager::cosmos;
    const Tween::Goals outOfView{{X, -2280}, {Y, -313}, {SCALE, 1.5}};
    // The planet is out of view after 4 seconds, but the space goes on scrolling for 6, so
    // `onFlightEnd` comes after 6. `restLayers` later resets the first three targets only, not
    // those of `cosmos`.
    flight = Tween::parallel({
        Tween::to(locketSpace, {{X, -593}}, 4),
        Tween::to(homeBase, outOfView, 4),
        Tween::to(batchLayer, outOfView, 4),
        Tween::to(cosmos.starLayer, {{X, -1200}, {Y, 0}}, 3),
        Tween::to(cosmos.earth, {{X, 560}, {Y, 250}, {SCALE, 1.2}}, 3),
        Tween::to(cosmos.space, {{X, -240}, {Y, 0}}, 6),
    });
    flight->onComplete(bind(this, &Zevudize::onFlightEnd))->play();
}

// `locketSpace` lies beneath `homeBase`, so changing the parent is enough to put the rocket behind
// the planet.
void Zevudize::changeDepth() {
    shipLayer->set_mask(nullptr);
    locketSpace->addChild(shipLayer);
}

void Zevudize::onFlightEnd() {
    // Set before the clouds are called, so that code reached from there already sees the take-off
    // as done.
    isStart = true;
    MainView::instance->cloudOut();
}

void Zevudize::returnIdling() {
    // A flight still running would go on moving the layers that the next line puts back.
    Tween::stop(flight);
    restLayers();
    showRocket(shipStartPos);
}

// The rocket comes down in one second, with the sound at 0.7. The page then swells to 1.1 and
// bounces back to its resting scale, 1.6 seconds in all. Nothing here calls `returnComplete`; that
// is left to the caller.
void Zevudize::returnLocket() {
    using enum Property;
    startTimer(700, bind(this, [] { GameConfig::soundManager->seRequest(SeKind::ShipLanding); }));
    locket->stop();
    flight = Tween::serial({
        Tween::to(locket, {{X, shipPos.x}, {Y, shipPos.y}}, 1, Ease::CIRC_IN),
        Tween::to(this, {{SCALE, 1.1}}, 0.1),
        Tween::to(this, {{SCALE, RESTING_SCALE}}, 0.5, Ease::BOUNCE_OUT),
    });
    flight->play();
}

void Zevudize::returnComplete() {
    shipBt->set_visible(true);
    shipLayer->set_visible(false);
    // Cleared before the event goes out, so listeners find the landing finished.
    isStart = false;
    dispatchEvent(Event::COMPLETE);
}

} // namespace game
