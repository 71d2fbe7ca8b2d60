#pragma once

#include "platform/base/Event.h"

#include <string>
#include <utility>

namespace platform {

/// A connection's report that a call came to nothing, or that it has been closed.
class NetStatusEvent : public Event {
public:
    /// The event types.
    static constexpr std::string_view NET_STATUS = "netStatus";
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    /// The codes. Remoting over HTTP has no lasting link, so `CONNECT_SUCCESS` is never reported for it.
    static constexpr std::string_view CONNECT_SUCCESS = "Connect.Success";
    static constexpr std::string_view CONNECT_CLOSED = "Connect.Closed";
    /// There is no gateway at the address (HTTP 404).
    static constexpr std::string_view STREAM_NOT_FOUND = "Stream.NotFound";
    static constexpr std::string_view CALL_FAILED = "Call.Failed";
    /// The code of a `SECURITY_ERROR`.
    static constexpr std::string_view UNTRUSTED = "Connect.Untrusted";

    NetStatusEvent(std::string_view eventType, std::string_view statusCode, std::string what)
        : Event(eventType), code(statusCode), description(std::move(what)) {}

    std::string_view code;
    std::string description;
};

} // namespace platform
