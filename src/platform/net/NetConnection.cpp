/*
 * Makes remote calls by posting AMF packets and sorts each answer into one ending. A call travels
 * as a `Sending` through the transport, comes back by way of the loop, and is then concluded: a
 * result or fault goes to the call's own handlers, and other failures go out as events to the
 * connection's listeners. An empty address means closed, which is checked both when a call is made
 * and when its answer is handled.
 */
#include "platform/net/NetConnection.h"

#include "platform/amf/Packet.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/net/Transport.h"

namespace platform {

namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_NOT_FOUND = 404;

} // namespace

/// One call on its way. The transport holds it, then the loop; the connection does not, so there is no circle.
struct NetConnection::Sending final : Object {
    Sending(NetConnection* sender, const amf::Message& message, const Responder& handlers)
        : connection(sender), operation(message.target), responseName(message.response),
          responder(handlers), owners{handlers.result.get_owner(), handlers.fault.get_owner()} {}

    // The transport may answer while `call` is still running, so the ending is put off to the
    // loop. The response is copied because the reference need not outlast the transport's
    // callback.
    void end(const HttpResponse& response) {
        Loop::post(unowned([self = Ref(this), response] { self->connection->conclude(*self, response); }));
    }

    Ref<NetConnection> connection;
    std::string operation;
    std::string responseName;
    Responder responder;
    // Held only to keep the handlers' owners alive until the call has ended.
    Ref<Object> owners[2];
};

void NetConnection::call(std::string_view operation, const Value& arguments, const Responder& responder) {
    // The number tells the calls of this connection apart: the first is "/1", the second "/2".
    const auto message = amf::Message::call(operation, "/" + std::to_string(++callCount), arguments);
    const auto sending = make<Sending>(this, message, responder);
    if (url.empty()) {
        // Ends through the loop like any other call. If `connect` runs before that, `conclude`
        // finds an address and reports this as a failed call; if not, as a closed connection.
        return sending->end({.outcome = HttpResponse::Outcome::Failed, .problem = "The connection was not open"});
    }
    transport.post({url, std::string(amf::Packet::CONTENT_TYPE), amf::Packet{.messages = {message}}.encode()},
                   unowned([sending](const HttpResponse& response) { sending->end(response); }));
}

void NetConnection::conclude(const Sending& sending, const HttpResponse& response) {
    // Comes before the outcome, so even a good answer is dropped once the connection is closed.
    if (url.empty()) {
        return report(sending, NetStatusEvent::CONNECT_CLOSED, "The connection is not open");
    }
    switch (response.outcome) {
    case HttpResponse::Outcome::Answered:
        return deliver(sending, response);
    case HttpResponse::Outcome::Failed:
        return report(sending, NetStatusEvent::CALL_FAILED, response.problem);
    case HttpResponse::Outcome::Untrusted:
        return report(sending, NetStatusEvent::UNTRUSTED, response.problem);
    case HttpResponse::Outcome::TimedOut:
        Log::warning(sending.operation + " timed out");
        // A time-out goes to the fault handler in the shape of a gateway's fault, so the caller
        // handles both in one place; no event is sent.
        return sending.responder.fault(
            amf::Message::faultOf({}, "Call.TimedOut", "The server did not answer in time.", response.problem).body);
    }
}

void NetConnection::deliver(const Sending& sending, const HttpResponse& response) {
    // Any status but 200 fails, 204 included, and its body is not decoded.
    if (response.status != HTTP_OK) {
        const auto code =
            response.status == HTTP_NOT_FOUND ? NetStatusEvent::STREAM_NOT_FOUND : NetStatusEvent::CALL_FAILED;
        return report(sending, code, "HTTP status " + std::to_string(response.status));
    }
    amf::Packet packet;
    // Only decoding stands inside the try, so an error thrown by a handler below is not taken for
    // a bad packet.
    try {
        packet = amf::Packet::decode(response.body);
    } catch (const amf::Error& error) {
        return report(sending, NetStatusEvent::CALL_FAILED, error.what());
    }
    // The first message that bears this call's response name with either suffix ends it; messages
    // with other targets are passed over.
    for (const amf::Message& message : packet.messages) {
        if (message.target == sending.responseName + std::string(amf::Message::RESULT_SUFFIX)) {
            return sending.responder.result(message.body);
        }
        if (message.target == sending.responseName + std::string(amf::Message::FAULT_SUFFIX)) {
            return sending.responder.fault(message.body);
        }
    }
    // Reached too when the packet holds no messages at all.
    report(sending, NetStatusEvent::CALL_FAILED, "The answer is not for this call");
}

void NetConnection::report(const Sending& sending, std::string_view code, const std::string& description) {
    Log::warning(sending.operation + " failed: " + description);
    // The type follows from the code: only `UNTRUSTED` makes a security error.
    const auto type = code == NetStatusEvent::UNTRUSTED ? NetStatusEvent::SECURITY_ERROR : NetStatusEvent::NET_STATUS;
    NetStatusEvent event(type, code, description);
    dispatchEvent(event);
}

} // namespace platform
