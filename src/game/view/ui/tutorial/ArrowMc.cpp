#include "game/view/ui/tutorial/ArrowMc.h"

#include "game/component/PartsManager.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace game {

namespace {

/// One poke: the arm is squashed to half its length while its tail moves on, so that the tip goes 20 points further,
/// and then it springs back.
constexpr double POKE_SECONDS = 0.166;
constexpr double BACK_SECONDS = 0.5;
constexpr double TIP_TRAVEL = 20;

} // namespace

ArrowMc::ArrowMc(Sprite* parent, double x, double y) {
    set_touchable(false);
    home = parent;

    // Each image sits centred on its inner container, so mirroring that container turns the arrow about without
    // moving it. The arms themselves run from the arrow's origin down or to the right.
    arrowV = PartsManager::addSprite(this, 0, 0, false);
    arrowVIn = PartsManager::addSprite(arrowV, WIDTH / 2, LENGTH / 2);
    imageV = PartsManager::addImage(arrowVIn, -WIDTH / 2, -LENGTH / 2, "TutorialArrow");

    arrowH = PartsManager::addSprite(this, 0, 0, false);
    arrowHIn = PartsManager::addSprite(arrowH, LENGTH / 2, WIDTH / 2);
    // A quarter turn counter-clockwise makes the downward picture point right.
    imageH = PartsManager::addImage(arrowHIn, -LENGTH / 2, WIDTH / 2, "TutorialArrow");
    imageH->set_rotation(-std::numbers::pi / 2);

    PartsManager::place(parent, this, x, y);
    set_visible(false);
}

void ArrowMc::set(Sprite* parent, double x, double y, double scale, bool play, bool isReverse, bool isHorizontal) {
    PartsManager::place(parent, this, x, y);
    reverse = isReverse;
    horizontal = isHorizontal;
    set_scale(scale);
    arrowH->set_visible(horizontal);
    arrowV->set_visible(!horizontal);
    arrowHIn->set_scaleX(horizontal && reverse ? -1 : 1);
    arrowVIn->set_scaleY(!horizontal && reverse ? -1 : 1);
    if (play) {
        start();
    } else {
        stop();
    }
}

void ArrowMc::start() {
    using enum Property;
    Tween::stop(tweenV);
    Tween::stop(tweenH);
    arrowV->moveTo(0, 0);
    arrowH->moveTo(0, 0);
    arrowV->set_scale(1);
    arrowH->set_scale(1);
    // Pointing down or right the tail end leads the squash; pointing up or left the tip does.
    const double travel = reverse ? -TIP_TRAVEL : LENGTH / 2 + TIP_TRAVEL;
    const auto bob = [&](const Ref<Sprite>& arm, Property length, Property offset) {
        return Tween::repeat(Tween::serial({
                                 Tween::to(arm, {{length, LENGTH / 2}, {offset, travel}}, POKE_SECONDS),
                                 Tween::to(arm, {{length, LENGTH}, {offset, 0}}, BACK_SECONDS),
                             }))
            ->play();
    };
    if (horizontal) {
        tweenH = bob(arrowH, WIDTH, X);
    } else {
        tweenV = bob(arrowV, HEIGHT, Y);
    }
    set_visible(true);
}

void ArrowMc::stop() {
    Tween::stop(tweenV);
    Tween::stop(tweenH);
    set_visible(false);
}

void ArrowMc::off() {
    if (Sprite* layer = home.get()) {
        set(layer, 0, 0, 1, false);
    }
}

} // namespace game
