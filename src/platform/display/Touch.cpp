/*
 * Answers which fingers rest on an object and where they are in its coordinates. Both queries go
 * through one test, which treats the finger that caused the event differently from the others.
 */
#include "platform/display/Touch.h"

#include "platform/display/Sprite.h"

#include <algorithm>

namespace platform {

Point Touch::getLocation(const DisplayObject* space) const {
    return space->globalToLocal(position);
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both points are converted by the space's present transform, so a space that has itself moved
    // since the previous event adds nothing to the result.
    return space->globalToLocal(position) - space->globalToLocal(previous);
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    const auto found = std::ranges::find_if(
        touches, [&](const Touch& touch) { return (!phase || touch.phase == *phase) && reaches(touch, object); });
    return found == touches.end() ? nullptr : &*found;
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject* object) const {
    std::vector<Touch> found;
    std::ranges::copy_if(touches, std::back_inserter(found),
                         [&](const Touch& touch) { return reaches(touch, object); });
    return found;
}

bool TouchEvent::reaches(const Touch& touch, const DisplayObject* object) const {
    if (touch.id == changed) {
        // The fixed chain decides here, so a listener that takes the target out of its parent does
        // not change the answer for later listeners.
        return std::ranges::count(chain, object, &Ref<DisplayObject>::get) > 0;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(object);
    return touch.target.get() == object || (sprite != nullptr && sprite->contains(touch.target));
}

} // namespace platform
