/*
 * Turns a thumb position on a track 1000 points long into a line number, and a line number back
 * into a position. The owner sets range and position through setData(), and a drag reports through
 * the callback.
 */
#include "game/view/systemui/SimpleScrollBar.h"

#include "game/component/PartsManager.h"
#include "platform/display/Touch.h"

#include <algorithm>

namespace game {

namespace {

constexpr double LENGTH = 1000;

} // namespace

SimpleScrollBar::SimpleScrollBar(Sprite* parent, double x, double y, const Callback<void(int)>& onScroll)
    : callBack(onScroll) {
    PartsManager::place(parent, this, x, y);
    const auto track = make<Quad>(20, LENGTH, 0x000000);
    track->set_alpha(0.2);
    addChild(track);
    thumb = PartsManager::addSprite(this, 10, 0, true, true);
    PartsManager::place(thumb, make<Quad>(80, 50, 0x666666), -40, -25);
    thumb->addEventListener(TouchEvent::TOUCH, bind(this, &SimpleScrollBar::onThumbTouch));
}

void SimpleScrollBar::setData(int max, int line) {
    // At least 1, since the next line divides by it. An empty log leaves the thumb at the top.
    maxNum = std::max(max, 1);
    thumb->set_y(std::clamp(line * LENGTH / maxNum, 0.0, LENGTH));
}

void SimpleScrollBar::onThumbTouch(TouchEvent& event) {
    if (const Touch* touch = event.getTouch(thumb, TouchPhase::MOVED)) {
        const double y = std::clamp(touch->getLocation(this).y, 0.0, LENGTH);
        callBack(static_cast<int>(maxNum * y / LENGTH));
        // After the callback, whose scrolling would snap the thumb to a whole line.
        thumb->set_y(y);
    }
}

} // namespace game
