/*
 * Shows one skin and one icon out of two tables of faces, picked by the button's state, and turns
 * touches into a trigger event. Setters, hovering and touches change the state and then come to
 * `showFaces`, which works out the size, picks the faces and has `showFace` swap and centre them.
 * One finger at a time owns the press, from its beginning until it ends or `cancelPress` forgets
 * it.
 */
#include "platform/controls/Button.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr size_t SELECTED_OFFSET = static_cast<size_t>(ButtonLook::SELECTED);

// Tries the exact look, then the general one, then the unselected look, then `DEFAULT`. For a
// selected button that is down these are the indexes 8, 5, 3 and 0. With `selected` set, `look`
// must be one of the first five, or the sum leaves the table.
template <class Faces>
Ref<DisplayObject> faceFor(const Faces& faces, ButtonLook look, bool selected) {
    const auto index = static_cast<size_t>(look);
    const size_t offset = selected ? SELECTED_OFFSET : 0;
    for (const size_t candidate : {index + offset, offset, index, size_t(0)}) {
        if (faces[candidate]) {
            return faces[candidate];
        }
    }
    return nullptr;
}

} // namespace

Button::Button() {
    addEventListener(TouchEvent::TOUCH, bind(this, &Button::trackPress));
}

void Button::setSkin(ButtonLook look, const Ref<DisplayObject>& face) {
    skins.at(static_cast<size_t>(look)) = face;
    showFaces();
}

void Button::setIcon(ButtonLook look, const Ref<DisplayObject>& face) {
    icons.at(static_cast<size_t>(look)) = face;
    showFaces();
}

void Button::set_isEnabled(bool value) {
    if (std::exchange(enabled, value) != value) {
        hovering = false;
        // This also redraws the faces, so the new state shows even when no finger was down.
        cancelPress();
    }
}

void Button::set_isSelected(bool value) {
    if (std::exchange(selected, value) != value) {
        showFaces();
    }
}

void Button::set_width(double value) {
    fixedExtent.x = value;
    showFaces();
}

void Button::set_height(double value) {
    fixedExtent.y = value;
    showFaces();
}

std::optional<Rectangle> Button::measure(const Matrix& matrix) const {
    return matrix.apply(Rectangle(0, 0, extent.x, extent.y));
}

DisplayObject* Button::hitTest(Point point) {
    return enabled ? DisplayObject::hitTest(point) : nullptr; // NOLINT(bugprone-parent-virtual-call): faces are not hit
}

void Button::onHover(bool inside) {
    if (std::exchange(hovering, inside) != inside) {
        showFaces();
    }
}

void Button::cancelPress() {
    pressingFinger.reset();
    down = false;
    showFaces();
}

void Button::trackPress(TouchEvent& event) {
    for (const Touch& touch : event.getTouches(this)) {
        if (touch.phase == TouchPhase::BEGAN && !pressingFinger) {
            pressingFinger = touch.id;
        }
        if (pressingFinger != touch.id) {
            continue;
        }
        Stage* stage = get_stage();
        // Asked afresh for each touch, so the pressed look goes when the finger slides off and
        // returns when it slides back.
        down = stage != nullptr && stage->hitTest(touch.position) == this;
        if (touch.phase != TouchPhase::ENDED) {
            showFaces();
            continue;
        }
        // Read before `cancelPress` clears it; the press is over by the time listeners hear of the
        // trigger.
        const bool releasedOverIt = down;
        cancelPress();
        if (releasedOverIt) {
            dispatchEvent(Event::TRIGGERED);
        }
    }
}

// The size comes from the unselected `UP` faces whatever the look, so it does not change with
// presses. A skin of 120 x 40 with an icon of 32 x 48 gives 120 x 48, and a fixed width of 200
// makes that 200 x 48.
void Button::showFaces() {
    extent = {};
    for (const auto& resting : {faceFor(skins, ButtonLook::UP, false), faceFor(icons, ButtonLook::UP, false)}) {
        if (resting) {
            extent = {std::max(extent.x, resting->get_width()), std::max(extent.y, resting->get_height())};
        }
    }
    extent = {fixedExtent.x > 0 ? fixedExtent.x : extent.x, fixedExtent.y > 0 ? fixedExtent.y : extent.y};

    const ButtonLook look = !enabled   ? ButtonLook::DISABLED
                            : down     ? ButtonLook::DOWN
                            : hovering ? ButtonLook::HOVER
                                       : ButtonLook::UP;
    const Ref<DisplayObject> skin = faceFor(skins, look, selected);
    if (skin && fixedExtent.x > 0) {
        skin->set_width(extent.x);
    }
    if (skin && fixedExtent.y > 0) {
        skin->set_height(extent.y);
    }
    showFace(shownSkin, skin, 0);
    showFace(shownIcon, faceFor(icons, look, selected), skin ? 1 : 0);
}

// A face already in the slot stays in the child list and is only centred again, since the size may
// have changed.
void Button::showFace(Ref<DisplayObject>& slot, const Ref<DisplayObject>& face, int index) {
    if (slot.get() != face.get()) {
        removeChild(slot);
        slot = face;
        if (face) {
            addChildAt(face, index);
        }
    }
    if (face) {
        // Whole points keep the faces sharp.
        face->moveTo(std::round((extent.x - face->get_width()) / 2), std::round((extent.y - face->get_height()) / 2));
    }
}

} // namespace platform
