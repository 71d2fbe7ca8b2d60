#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Event.h"

#include <string>
#include <vector>

namespace platform {

/// A bound method may take nothing, an `Event&`, or a reference to the derived event that it is sent.
using Listener = Callback<void(Event&)>;

/// Calls its listeners at once, in the order of adding, over a snapshot: one that is added during a dispatch waits
/// for the next. Adding a listener twice keeps one, and removing an absent one does nothing.
class EventDispatcher : public Object {
public:
    void addEventListener(std::string_view type, const Listener& listener);
    void removeEventListener(std::string_view type, const Listener& listener);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(std::string_view type);
    /// Calls the listeners for an event that began elsewhere and keeps its target.
    void relayEvent(Event& event);

protected:
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Entry {
        std::string type;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    /// The list to change: a copy while a dispatch is still walking the present one.
    Entries& editable();

    std::shared_ptr<Entries> entries;
};

} // namespace platform
