/*
 * Draws one element of the home and plays its arrival. The element itself carries the normal and
 * the dark picture, while its big picture and badge are put into layers handed in by the page.
 * Calling show first clears whatever was up and then sets one state; an arrival ends in onArrived,
 * which swaps the big picture for the normal one and tells the listeners.
 */
#include "game/view/ui/myhome/MyHomeItem.h"

#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <string>

namespace game {

namespace {

/// The big picture starts at four times the picture's size and lands at the size of a drawn symbol.
constexpr double BIG_SCALE = 4;
constexpr double LANDED_SCALE = 0.5;
constexpr double BADGE_SCALE = 0.5;
/// The size of the picture of the home, which the big picture is centred on, a little above its middle.
constexpr double PICTURE_WIDTH = 576;
constexpr double PICTURE_HEIGHT = 1024;
constexpr double BIG_RISE = 100;
/// Half the drawn width and height of the badge.
constexpr double BADGE_HALF_WIDTH = 31;
constexpr double BADGE_HALF_HEIGHT = 12;

} // namespace

MyHomeItem::MyHomeItem(Sprite* bigLayer, Sprite* backLayer, Sprite* badgeLayer, double x, double y,
                       std::string_view name, bool visible)
    : homeX(x), homeY(y) {
    normalImg = PartsManager::addImage(this, 0, 0, name);
    darkImg = PartsManager::addImage(this, 0, 0, std::string(name) + "_h");
    const double w = normalImg->get_width();
    const double h = normalImg->get_height();

    // Here w / 2 is the picture's width at half scale, the scale MyHomeTop gives its symbols. For
    // a picture 200 wide the badge starts (100 - 31) / 2 = 34.5 to the right of x.
    newBatch = PartsManager::addImage(badgeLayer, x + (w / 2 - BADGE_HALF_WIDTH) / 2,
                                      y + (h / 2 - BADGE_HALF_HEIGHT) / 2, "SymbolNewBadge01");
    newBatch->set_scale(BADGE_SCALE);

    // A picture 100 by 100 is drawn 400 by 400, so it starts at (576 - 400) / 2 = 88 across and
    // (1024 - 400) / 2 - 100 = 212 down.
    bigImg = PartsManager::addImage(bigLayer, (PICTURE_WIDTH - BIG_SCALE * w) / 2,
                                    (PICTURE_HEIGHT - BIG_SCALE * h) / 2 - BIG_RISE, name);
    bigImg->set_scale(BIG_SCALE);

    if (backLayer != nullptr) {
        PartsManager::place(backLayer, this, x, y);
    }
    set_visible(visible);
    show(NORMAL);
}

void MyHomeItem::show(int mode) {
    // A flight still under way would go on moving the big picture after the new state is set.
    Tween::stop(tween);
    normalImg->set_visible(false);
    darkImg->set_visible(false);
    bigImg->set_visible(false);
    newBatch->set_visible(false);

    switch (mode) {
    case NORMAL:
        normalImg->set_visible(true);
        break;
    case DARK:
        darkImg->set_visible(true);
        break;
    case ARRIVAL: {
        const double w = normalImg->get_width();
        const double h = normalImg->get_height();
        // An earlier arrival left the big picture small and at its landing place, so position,
        // scale and alpha are all set back.
        bigImg->moveTo((PICTURE_WIDTH - BIG_SCALE * w) / 2, (PICTURE_HEIGHT - BIG_SCALE * h) / 2 - BIG_RISE);
        bigImg->set_scale(BIG_SCALE);
        bigImg->set_alpha(0);
        bigImg->set_visible(true);
        GameConfig::soundManager->seRequest(SeKind::Done);
        const auto fadeIn = Tween::to(bigImg, {{Property::ALPHA, 1}}, 1);
        const auto land = Tween::to(
            bigImg, {{Property::X, homeX}, {Property::Y, homeY}, {Property::SCALE, LANDED_SCALE}}, 2, Ease::BOUNCE_OUT);
        // The wait takes 1, then the fade lasts 1 and the landing 2 side by side, so onArrived
        // comes at 3.
        tween =
            Tween::delay(Tween::parallel({fadeIn, land}), 1)->onComplete(bind(this, &MyHomeItem::onArrived))->play();
        break;
    }
    default:
        break;
    }
}

void MyHomeItem::onArrived() {
    tween = nullptr;
    bigImg->set_visible(false);
    normalImg->set_visible(true);
    newBatch->set_visible(true);
    // Sent last, when the pictures have already been swapped, so a listener finds the element at
    // rest.
    dispatchEvent(Event::COMPLETE);
}

void MyHomeItem::dispose() {
    Tween::stop(tween);
    // The big picture and the badge are children of the page's layers, not of this sprite, so they
    // have to be disposed of one by one.
    bigImg->dispose();
    newBatch->dispose();
    Sprite::dispose();
}

} // namespace game
