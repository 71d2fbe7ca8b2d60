#pragma once

#include "platform/amf/Amf.h"

namespace platform::amf {

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

/// A remote call or the answer to one.
struct Message {
    /// How a body is written. Reading takes them all.
    enum class Encoding {
        Amf3,
        /// An AMF0 array of AMF3 values.
        Arguments,
        /// AMF0, as far as it has a form for the value.
        Amf0,
    };

    static constexpr std::string_view RESULT_SUFFIX = "/onResult";
    static constexpr std::string_view FAULT_SUFFIX = "/onStatus";

    /// `response` tells the calls of a connection apart: "/1", "/2" and so on.
    static Message call(std::string_view operation, std::string_view response, Value arguments);
    static Message resultOf(const Message& call, Value result);
    static Message faultOf(const Message& call, Value code, std::string_view text, std::string_view detail = {});

    /// "Service.method" in a call; the call's `response` and a suffix in an answer.
    std::string target;
    std::string response;
    /// The list of arguments, the result or the fault.
    Value body;
    Encoding encoding = Encoding::Amf3;
};

/// What one HTTP request or answer carries. Both functions throw `Error`.
struct Packet {
    static constexpr std::string_view CONTENT_TYPE = "application/x-amf";

    static Packet decode(ByteView bytes);
    Bytes encode() const;

    int version = 3;
    std::vector<Header> headers;
    std::vector<Message> messages;
};

} // namespace platform::amf
