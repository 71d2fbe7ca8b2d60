/*
 * Lays out items in a row or column inside a clipped window and scrolls them by moving their
 * common parent to the negative of the position. A touch passes through `beginDrag`, `followDrag`
 * and `release`; after that `coast` carries each axis on, frame by frame, by a throw or a timed
 * glide. `onFrame` drives this and, while the container is shown, lays the items out again through
 * `validate`, which ends in `showPosition`. The two axes keep separate motion but share the
 * finger, the last point and its time.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/base/Loop.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// How far a finger moves before it drags rather than presses, in points.
constexpr double DRAG_THRESHOLD = 12;
/// How much of a drag beyond an edge is followed.
constexpr double ELASTICITY = 0.33;
/// Speeds, in points a millisecond: below the first a throw is over, above the second it turns a page.
constexpr double RESTING_SPEED = 0.02;
constexpr double PAGE_TURNING_SPEED = 0.3;
/// A finger that has rested this long throws nothing.
constexpr double THROW_WINDOW_MS = 80;
/// Beyond an edge a throw keeps only this share of its speed each millisecond.
constexpr double EDGE_DECELERATION = 0.97;
// In points; keeps the thumb from shrinking away beside very long content.
constexpr double SHORTEST_THUMB = 30;

} // namespace

void ScrollContainer::Axis::halt() {
    velocity = 0;
    glideSeconds = 0;
}

// Clears the speed, since a glide and a throw exclude each other. A glide to where the axis
// already stands is over at once.
void ScrollContainer::Axis::glide(double to, double seconds) {
    velocity = 0;
    glideFrom = position;
    glideTo = to;
    glideSeconds = to == position ? 0 : seconds;
    glided = 0;
}

// Works from the position at the touch, not from the last step, so the damping beyond an edge does
// not add up. From position 0, a finger that moves 100 forward wants -100 and gets -33.
void ScrollContainer::Axis::drag(double distance) {
    const double wanted = positionAtTouch - distance;
    const double inside = std::clamp(wanted, 0.0, limit);
    position = inside + (wanted - inside) * ELASTICITY;
}

ScrollContainer::ScrollContainer(double width, double height) : content(make<Sprite>()), window(width, height) {
    addChild(content);
    set_clipRect(Rectangle(0, 0, width, height));
    addEventListener(Event::ENTER_FRAME, bind(this, &ScrollContainer::onFrame));
    addEventListener(TouchEvent::TOUCH, bind(this, &ScrollContainer::onTouch));
}

// Gives the size of the laid-out content, or a zero point when no item could be measured. Items
// that are hidden or have no bounds are moved to the pen but take no room and no gap. In a column
// with padding 10 and gap 5, items 40 and 60 high start at 10 and 55, and the content is 125 high.
Point ScrollContainer::arrangeItems() {
    Point pen(layout.paddingLeft, layout.paddingTop);
    Point reach;
    for (const auto& item : content->get_children()) {
        item->moveTo(pen.x, pen.y);
        const auto bounds = item->get_visible() ? item->measure(item->get_transform()) : std::nullopt;
        if (!bounds) {
            continue;
        }
        reach = {std::max(reach.x, pen.x + bounds->width), std::max(reach.y, pen.y + bounds->height)};
        if (layout.horizontal) {
            pen.x += bounds->width + layout.gap;
        } else {
            reach = {std::max(reach.x, bounds->right()), std::max(reach.y, bounds->bottom())};
            pen.y += bounds->height + layout.gap;
        }
    }
    return reach == Point() ? reach : reach + Point(layout.paddingRight, layout.paddingBottom);
}

void ScrollContainer::validate() {
    const Point extent = arrangeItems();
    DisplayObject* first = content->get_numChildren() > 0 ? content->get_children().front().get() : nullptr;
    // A new first item counts as a change too, so that other items of the same total size are
    // still announced.
    const bool changed = std::exchange(contentExtent, extent) != extent || firstItem.get() != first;
    firstItem = first;
    // Without measurable content the old limits and positions stand, so a position set beforehand
    // is not lost to clamping while the items are away.
    if (extent != Point()) {
        across.limit = std::max(0.0, extent.x - window.x);
        down.limit = std::max(0.0, extent.y - window.y);
        for (Axis* axis : {&across, &down}) {
            // An axis in motion may lie beyond an edge; clamping it here would cut off the elastic
            // pull and the glide back.
            if (!axis->dragging && axis->velocity == 0 && axis->glideSeconds == 0) {
                axis->position = std::clamp(axis->position, 0.0, axis->limit);
            }
        }
    }
    showPosition(changed && extent != Point());
}

void ScrollContainer::showPosition(bool announce) {
    const auto shown = [this](const Axis& axis) { return wholePoints ? std::round(axis.position) : axis.position; };
    const Point offset(-shown(across), -shown(down));
    // Compared after rounding: with whole points, going from 10.1 to 10.4 moves nothing and sends
    // no event.
    const bool moved = offset != Point(content->get_x(), content->get_y());
    content->moveTo(offset.x, offset.y);

    if (scrollBar) {
        scrollBar->set_visible(down.limit > 0 && contentExtent != Point());
    }
    if (scrollBar && scrollBar->get_visible()) {
        const double track = window.y - 2 * scrollBarPadding;
        // With a track of 390, a window of 400 and content of 1200 the thumb is 130 long and has
        // 260 to travel. A visible bar implies a limit above zero, which the division below relies
        // on.
        const double length = std::max(SHORTEST_THUMB, track * window.y / contentExtent.y);
        scrollBar->set_height(length);
        scrollBar->moveTo(window.x - scrollBarPadding - scrollBar->get_width(),
                          scrollBarPadding + (track - length) * std::clamp(down.position / down.limit, 0.0, 1.0));
    }
    if (moved || announce) {
        dispatchEvent(SCROLL);
    }
}

// Takes the scroll away from a finger that holds it, so the rest of that touch moves nothing. Only
// the lower bound is applied here; `validate` applies the upper one, once there is content.
void ScrollContainer::jump(Axis& axis, double value) {
    axis.halt();
    axis.dragging = false;
    axis.position = std::max(0.0, value);
    finger.reset();
    validate();
}

void ScrollContainer::set_horizontalScrollPosition(double value) {
    jump(across, value);
}

void ScrollContainer::set_verticalScrollPosition(double value) {
    jump(down, value);
}

void ScrollContainer::set_isEnabled(bool value) {
    enabled = value;
    if (!enabled) {
        cancelPress();
    }
}

void ScrollContainer::snapToPages(double pageWidth, double throwSeconds) {
    across.page = pageWidth;
    pageSeconds = throwSeconds;
}

void ScrollContainer::setScrollBar(const Ref<DisplayObject>& thumb, double padding) {
    removeChild(scrollBar);
    scrollBar = thumb;
    scrollBarPadding = padding;
    thumb->set_touchable(false);
    addChild(thumb);
    showPosition(false);
}

void ScrollContainer::set_width(double value) {
    window.x = value;
    set_clipRect(Rectangle(0, 0, window.x, window.y));
}

void ScrollContainer::set_height(double value) {
    window.y = value;
    set_clipRect(Rectangle(0, 0, window.x, window.y));
}

std::optional<Rectangle> ScrollContainer::measure(const Matrix& matrix) const {
    return matrix.apply(Rectangle(0, 0, window.x, window.y));
}

// Gaps between items hit the container itself, so a drag can begin there as well.
DisplayObject* ScrollContainer::hitTest(Point point) {
    DisplayObject* item = Sprite::hitTest(point);
    const bool inBox = get_visible() && get_touchable() && Rectangle(0, 0, window.x, window.y).contains(point);
    return item == nullptr && inBox ? this : item;
}

// Ends the drag without a throw, yet still releases both axes, so that one beyond an edge glides
// back and a paged one settles on a page.
void ScrollContainer::cancelPress() {
    if (finger) {
        finger.reset();
        across.velocity = down.velocity = 0;
        release(across);
        release(down);
    }
}

void ScrollContainer::onTouch(TouchEvent& event) {
    for (const Touch& touch : event.getTouches(this)) {
        if (touch.phase == TouchPhase::BEGAN && enabled && (!finger || finger == touch.id)) {
            beginDrag(touch);
        } else if (finger == touch.id && touch.phase == TouchPhase::MOVED) {
            followDrag(touch);
        } else if (finger == touch.id && touch.phase == TouchPhase::ENDED) {
            finger.reset();
            release(across);
            release(down);
        }
    }
}

void ScrollContainer::beginDrag(const Touch& touch) {
    // A touch that catches a fast throw only stops it.
    if (std::max(std::abs(across.velocity), std::abs(down.velocity)) > PAGE_TURNING_SPEED) {
        cancelPressUnder(touch);
    }
    finger = touch.id;
    touchedObject = touch.target;
    touchStart = lastPoint = touch.getLocation(this);
    lastMoveTime = Loop::uptime();
    for (Axis* axis : {&across, &down}) {
        axis->halt();
        axis->positionAtTouch = axis->position;
    }
}

void ScrollContainer::followDrag(const Touch& touch) {
    const Point point = touch.getLocation(this);
    const double elapsed = Loop::uptime() - lastMoveTime;
    // Each axis passes the threshold on its own, and then follows the whole distance since the
    // touch, the first 12 points included.
    const auto follow = [&](Axis& axis, double Point::*part) {
        const double distance = point.*part - touchStart.*part;
        if (!axis.dragging && axis.scrolls() && std::abs(distance) >= DRAG_THRESHOLD) {
            axis.dragging = true;
            cancelPressUnder(touch);
        }
        if (axis.dragging) {
            axis.drag(distance);
        }
        if (axis.dragging && elapsed > 0) {
            // Smooths the speed, positive towards the end of the content. From rest, a finger
            // moving back 16 points in 16 ms gives 0.7, and the same again gives 0.91.
            axis.velocity = 0.3 * axis.velocity + 0.7 * (lastPoint.*part - point.*part) / elapsed;
        }
    };
    follow(across, &Point::x);
    follow(down, &Point::y);
    // Moves within the same instant leave the last point alone, so the next speed covers their
    // distance too.
    if (elapsed > 0) {
        lastPoint = point;
        lastMoveTime += elapsed;
    }
    showPosition(false);
}

// Stops short of the container, whose own `cancelPress` would drop the finger that is dragging.
void ScrollContainer::cancelPressUnder(const Touch& touch) {
    for (DisplayObject* object = touch.target; object != nullptr && object != this; object = object->get_parent()) {
        object->cancelPress();
    }
}

void ScrollContainer::release(Axis& axis) {
    if (!std::exchange(axis.dragging, false) || Loop::uptime() - lastMoveTime > THROW_WINDOW_MS) {
        axis.velocity = 0;
    }
    const double inside = std::clamp(axis.position, 0.0, axis.limit);
    if (inside != axis.position) {
        axis.glide(inside, elasticSeconds);
    } else if (axis.page > 0) {
        // With pages of 320, position 400 is page 1.25: a fast throw forward goes to 640, a slow
        // release or a fast throw back to 320. The last page may be cut short by the limit.
        const double pages = axis.position / axis.page;
        const double goal = axis.velocity > PAGE_TURNING_SPEED    ? std::ceil(pages)
                            : axis.velocity < -PAGE_TURNING_SPEED ? std::floor(pages)
                                                                  : std::round(pages);
        axis.glide(std::min(goal * axis.page, axis.limit), pageSeconds);
    }
}

void ScrollContainer::coast(Axis& axis, double milliseconds) {
    if (axis.glideSeconds > 0) {
        axis.glided += milliseconds / 1000;
        const double progress = std::min(1.0, axis.glided / axis.glideSeconds);
        axis.position = std::lerp(axis.glideFrom, axis.glideTo, eased(Ease::CUBIC_OUT, progress));
        axis.glideSeconds = progress < 1 ? axis.glideSeconds : 0;
    } else if (axis.velocity != 0) {
        axis.position += axis.velocity * milliseconds;
        const double inside = std::clamp(axis.position, 0.0, axis.limit);
        // Raised to the elapsed time, so the slowing does not depend on the frame rate: beyond an
        // edge, 16 ms leave about 0.61 of the speed.
        axis.velocity *= std::pow(inside == axis.position ? deceleration : EDGE_DECELERATION, milliseconds);
        if (std::abs(axis.velocity) < RESTING_SPEED) {
            axis.glide(inside, elasticSeconds);
        }
    }
}

void ScrollContainer::onFrame() {
    const double now = Loop::uptime();
    // At most 50 ms count, so a stalled frame does not make the content leap.
    const double elapsed = std::min(now - std::exchange(lastFrameTime, now), 50.0);
    // The end of a touch never arrives when the item under it has been taken away.
    if (finger && !contains(touchedObject.get())) {
        cancelPress();
    }
    if (!finger) {
        coast(across, elapsed);
        coast(down, elapsed);
    }
    // Comes after coasting, so the new position shows in the same frame. While the container is
    // not shown the axes still move, but the content stays put.
    if (get_isShown()) {
        validate();
    }
}

} // namespace platform
