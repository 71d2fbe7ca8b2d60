/*
 * Turns the finger's place along the track into a value, and the value back into the thumb's
 * place. Touch and code both go through `set_value`, which clamps, moves the thumb and only then
 * sends the change, so listeners find the thumb in its new place.
 */
#include "platform/controls/Slider.h"

#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

Slider::Slider(const Ref<DisplayObject>& trackFace, const Ref<DisplayObject>& thumbFace, double least, double most)
    : track(trackFace), thumb(thumbFace), minimum(least), maximum(most), current(least) {
    addChild(track);
    addChild(thumb);
    placeThumb();
    addEventListener(TouchEvent::TOUCH, bind(this, &Slider::onTouch));
}

void Slider::set_value(double value) {
    const double held = std::clamp(value, minimum, maximum);
    if (std::exchange(current, held) != held) {
        placeThumb();
        dispatchEvent(Event::CHANGE);
    }
}

double Slider::travel() const {
    // Kept at 1 or more because `onTouch` divides by it.
    return std::max(1.0, track->get_width() - thumb->get_width());
}

void Slider::placeThumb() {
    const double share = maximum > minimum ? (current - minimum) / (maximum - minimum) : 0;
    thumb->moveTo(share * travel(), (track->get_height() - thumb->get_height()) / 2);
}

void Slider::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (touch == nullptr) {
        return;
    }
    const double x = touch->getLocation(this).x;
    const bool onThumb = event.getTouch(thumb) == touch;
    if (touch->phase == TouchPhase::BEGAN) {
        // A press on the thumb keeps its offset, so the thumb does not jump; a press on the track
        // centres the thumb under the finger.
        grip = onThumb ? x - thumb->get_x() : thumb->get_width() / 2;
    }
    if (touch->phase == TouchPhase::ENDED) {
        dispatchEvent(END_INTERACTION);
    } else if (touch->phase == TouchPhase::MOVED || !onThumb) {
        set_value(minimum + (x - grip) / travel() * (maximum - minimum));
    }
}

} // namespace platform
