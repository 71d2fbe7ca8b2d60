/*
 * Keeps listeners in one list and calls those whose type matches. A dispatch holds a share of the
 * list, and adding or removing goes through `editable`, which copies a shared list first, so
 * listeners may change it while it is being walked.
 */
#include "platform/base/EventDispatcher.h"

#include <algorithm>

namespace platform {

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener) {
    Entries& list = editable();
    // Clears out listeners whose owners have died, of every type, so they do not pile up.
    std::erase_if(list, [](const Entry& entry) { return !entry.listener; });
    const auto same = [&](const Entry& entry) { return entry.type == type && entry.listener.sameAs(listener); };
    if (listener && std::ranges::none_of(list, same)) {
        list.push_back({std::string(type), listener});
        onListenerAdded(type);
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    std::erase_if(editable(),
                  [&](const Entry& entry) { return entry.type == type && entry.listener.sameAs(listener); });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    std::erase_if(editable(), [&](const Entry& entry) { return entry.type == type; });
}

void EventDispatcher::removeEventListeners() {
    // Lets go of this share only; a running dispatch keeps its snapshot.
    entries.reset();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return entries != nullptr &&
           std::ranges::any_of(*entries, [&](const Entry& entry) { return entry.type == type && entry.listener; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    relayEvent(event);
}

void EventDispatcher::dispatchEvent(std::string_view type) {
    Event event(type);
    dispatchEvent(event);
}

void EventDispatcher::relayEvent(Event& event) {
    if (entries == nullptr) {
        return;
    }
    // A listener removed during the dispatch is still called from here, unless its owner has died.
    const std::shared_ptr<const Entries> snapshot = entries;
    for (const Entry& entry : *snapshot) {
        if (entry.type == event.type) {
            // Set before each call, because a listener may relay the same event through another
            // dispatcher.
            event.currentTarget = this;
            entry.listener(event);
        }
    }
}

EventDispatcher::Entries& EventDispatcher::editable() {
    if (entries == nullptr) {
        entries = std::make_shared<Entries>();
    } else if (entries.use_count() > 1) {
        // After the copy this list has one holder again, so further changes in the same dispatch
        // do not copy it.
        entries = std::make_shared<Entries>(*entries);
    }
    return *entries;
}

} // namespace platform
