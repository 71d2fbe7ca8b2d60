/*
 * Turns touches, pointer positions and frames into calls on the objects of the tree. A touch keeps
 * the target it first hit until it ends, wherever the finger goes, and each of its steps runs
 * through update, which relays the event to the target and then to its ancestors. Frames go only
 * to registered watchers, not to the whole tree.
 */
#include "platform/display/Stage.h"

#include "platform/base/Loop.h"

#include <algorithm>

namespace platform {

namespace {

// Lists the object itself first and the root last; null gives an empty list. The references keep
// the objects alive while handlers change the tree.
std::vector<Ref<DisplayObject>> withAncestors(DisplayObject* object) {
    std::vector<Ref<DisplayObject>> chain;
    for (; object != nullptr; object = object->get_parent()) {
        chain.emplace_back(object);
    }
    return chain;
}

} // namespace

bool Stage::beginTouch(int id, Point point) {
    DisplayObject* target = area.contains(point) ? hitTest(point) : nullptr;
    if (target == nullptr) {
        return false;
    }
    // A new start replaces an older touch with the same id, so that update finds one touch for
    // each id.
    std::erase_if(touches, [id](const Touch& touch) { return touch.id == id; });
    touches.push_back({id, TouchPhase::BEGAN, point, point, target});
    update(id, TouchPhase::BEGAN, point);
    return true;
}

void Stage::moveTouch(int id, Point point) {
    update(id, TouchPhase::MOVED, point);
}

void Stage::endTouch(int id, Point point) {
    update(id, TouchPhase::ENDED, point);
}

void Stage::cancelTouches() {
    while (!touches.empty()) {
        // A copy, because endTouch erases the entry; that erasure also ends the loop.
        const Touch touch = touches.front();
        for (const auto& object : withAncestors(touch.target)) {
            object->cancelPress();
        }
        endTouch(touch.id, touch.position);
    }
}

void Stage::update(int id, TouchPhase phase, Point point) {
    const auto changed = std::ranges::find(touches, id, &Touch::id);
    if (changed == touches.end()) {
        return;
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.previous = touch.position;
    }
    changed->phase = phase;
    changed->position = point;

    TouchEvent event(touches);
    event.changed = id;
    event.chain = withAncestors(changed->target);
    event.target = changed->target;
    // The entry goes only after its target has been read, but before the handlers run, so one that
    // cancels all touches does not end this one again.
    if (phase == TouchPhase::ENDED) {
        touches.erase(changed);
    }
    for (const auto& object : event.chain) {
        Loop::guard([&] { object->relayEvent(event); });
    }
}

bool Stage::hover(std::optional<Point> point) {
    auto chain = withAncestors(point && area.contains(*point) ? hitTest(*point) : nullptr);
    for (const auto& object : hovered) {
        if (std::ranges::count(chain, object.get(), &Ref<DisplayObject>::get) == 0) {
            object->onHover(false);
        }
    }
    for (const auto& object : chain) {
        object->onHover(true);
    }
    // The stage must not hold itself.
    std::erase(chain, this);
    hovered = std::move(chain);
    return !hovered.empty();
}

void Stage::watchFrames(DisplayObject* object) {
    if (std::ranges::count(frameWatchers, object, &Weak<DisplayObject>::get) == 0) {
        frameWatchers.emplace_back(object);
    }
}

void Stage::enterFrame() {
    // Watchers that are gone, have left the stage or no longer listen are dropped here, at the
    // start of a frame.
    const auto hasLeft = [this](const Weak<DisplayObject>& watcher) {
        return !watcher || !contains(watcher.get()) || !watcher->hasEventListener(Event::ENTER_FRAME);
    };
    std::erase_if(frameWatchers, hasLeft);
    // One that joins during this frame waits for the next.
    const size_t count = frameWatchers.size();
    // Handlers may append watchers and so move the vector's storage, which is why the loop goes by
    // index.
    for (size_t i = 0; i < count; ++i) {
        Loop::guard([&] { frameWatchers[i]->dispatchEvent(Event::ENTER_FRAME); });
    }
}

} // namespace platform
