#include "platform/base/Object.h"

#include <stdexcept>

namespace platform {

namespace {

/// The objects that lost their last handle, newest first, linked through the objects themselves. A plain pointer,
/// so that nothing has to make it before the first handle dies or destroy it after the last.
constinit Object* condemnedObjects = nullptr;

[[noreturn]] void throwEmptyReference() {
    throw std::logic_error("An empty reference was used.");
}

} // namespace

Object::~Object() {
    // Only an object whose constructor threw can still be on the list here.
    if (condemned) {
        Object** link = &condemnedObjects;
        while (*link != this) {
            link = &(*link)->nextCondemned;
        }
        *link = nextCondemned;
    }
    if (anchor != nullptr) {
        anchor->object = nullptr;
        WeakHandle::release(anchor);
    }
}

void Object::collect() {
    while (condemnedObjects != nullptr) {
        Object* object = std::exchange(condemnedObjects, condemnedObjects->nextCondemned);
        object->nextCondemned = nullptr;
        object->condemned = false;
        if (object->holders > 0) {
            continue;
        }
        // Cut the weak links first, so that no callback reaches a half-destroyed object.
        if (object->anchor != nullptr) {
            object->anchor->object = nullptr;
        }
        delete object;
    }
}

Handle::Handle(Object* held) noexcept : object(held) {
    if (object != nullptr) {
        ++object->holders;
    }
}

Handle::Handle(const Handle& other) noexcept : Handle(other.object) {}

Handle::Handle(Handle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}

Handle& Handle::operator=(const Handle& other) noexcept {
    *this = Handle(other);
    return *this;
}

Handle& Handle::operator=(Handle&& other) noexcept {
    Handle taken(std::move(other));
    std::swap(object, taken.object);
    return *this;
}

Handle::~Handle() {
    if (object != nullptr && --object->holders == 0 && !object->condemned) {
        object->condemned = true;
        object->nextCondemned = std::exchange(condemnedObjects, object);
    }
}

void Handle::throwEmpty() {
    throwEmptyReference();
}

WeakHandle::WeakHandle(Object* object) {
    if (object == nullptr) {
        return;
    }
    if (object->anchor == nullptr) {
        object->anchor = new Object::Anchor{object, 1};
    }
    anchor = object->anchor;
    ++anchor->holders;
}

WeakHandle::WeakHandle(const WeakHandle& other) noexcept : anchor(other.anchor) {
    if (anchor != nullptr) {
        ++anchor->holders;
    }
}

WeakHandle& WeakHandle::operator=(const WeakHandle& other) noexcept {
    WeakHandle copy(other);
    std::swap(anchor, copy.anchor);
    return *this;
}

WeakHandle::~WeakHandle() {
    release(anchor);
}

void WeakHandle::release(Object::Anchor* anchor) {
    if (anchor != nullptr && --anchor->holders == 0) {
        delete anchor;
    }
}

Object* WeakHandle::checked() const {
    if (target() == nullptr) {
        throwEmptyReference();
    }
    return target();
}

} // namespace platform
