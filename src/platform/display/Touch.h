#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// One finger. It stays with the object that it began on until it ends, wherever it moves.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    /// On the stage, now and at the previous event.
    Point position;
    Point previous;
    Ref<DisplayObject> target;

    Point getLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;
};

/// Sent when a finger begins, moves or ends, to its target and then to each of the target's ancestors. A pointer
/// that only hovers sends none.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> current) : Event(TOUCH), touches(std::move(current)) {}

    /// The earliest touch on `object` or on something in it, of the given phase if one is named; else null.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const;
    /// All the touches on `object` or on something in it, in the order in which they began.
    std::vector<Touch> getTouches(const DisplayObject* object) const;

private:
    friend class Stage;

    bool reaches(const Touch& touch, const DisplayObject* object) const;

    std::vector<Touch> touches;
    /// The finger that changed and the objects its event passes, fixed before the first listener runs.
    int changed = 0;
    std::vector<Ref<DisplayObject>> chain;
};

} // namespace platform
