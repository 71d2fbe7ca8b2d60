#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Value.h"
#include "platform/net/NetStatusEvent.h"

namespace platform {

class Transport;
struct HttpResponse;

/// The two handlers of a call. A fault is a record of `faultCode`, `faultString` and `faultDetail`.
struct Responder {
    Callback<void(const Value&)> result;
    Callback<void(const Value&)> fault;
};

/// AMF3 remote calls to one gateway. Every call ends in exactly one of these, and never inside `call`:
/// - its result;
/// - its fault: the gateway's own, or a time-out;
/// - a `NetStatusEvent::NET_STATUS`: no server, an HTTP error, an answer that is cut off or is no AMF, or a
///   connection that is not open;
/// - a `NetStatusEvent::SECURITY_ERROR`: a server whose certificate does not hold.
///
/// Until then the call keeps the connection and the owners of its handlers alive.
class NetConnection final : public EventDispatcher {
public:
    explicit NetConnection(Transport& carrier) : transport(carrier) {}

    /// Only notes the address: nothing is sent before a call.
    void connect(std::string_view gatewayUrl) { url = gatewayUrl; }
    /// Calls that are still under way end in a `CONNECT_CLOSED` report.
    void close() { url.clear(); }
    const std::string& get_url() const { return url; }

    /// `operation` is "Service.method", and `arguments` a list.
    void call(std::string_view operation, const Value& arguments, const Responder& responder);

private:
    struct Sending;

    void conclude(const Sending& sending, const HttpResponse& response);
    void deliver(const Sending& sending, const HttpResponse& response);
    void report(const Sending& sending, std::string_view code, const std::string& description);

    Transport& transport;
    std::string url;
    unsigned callCount = 0;
};

} // namespace platform
