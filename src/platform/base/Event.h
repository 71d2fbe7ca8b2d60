#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// Something that happened, told apart by its type text. Events with more to say derive from it.
class Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view TRIGGERED = "triggered";

    explicit Event(std::string_view eventType) : type(eventType) {}
    virtual ~Event() = default;

    std::string_view type;
    /// Where the event began, and whose listeners are being called; they differ while a touch bubbles.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

} // namespace platform
