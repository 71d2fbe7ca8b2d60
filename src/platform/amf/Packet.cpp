#include "platform/amf/Packet.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"

namespace platform::amf {

namespace {

constexpr int NEWEST_VERSION = 3;
/// What gateways put where an answer would name its own answer.
constexpr const char* NO_RESPONSE = "null";

Value readBody(Input& input) {
    input.u32(); // The length, which some gateways fill with 1 or -1.
    return Amf0Reader(input).read();
}

void writeBody(Output& output, const Value& value, Message::Encoding encoding) {
    Output body;
    Amf0Writer writer(body);
    switch (encoding) {
    case Message::Encoding::Amf3:
        writer.writeAsAmf3(value);
        break;
    case Message::Encoding::Arguments:
        writer.writeArguments(value);
        break;
    case Message::Encoding::Amf0:
        writer.write(value);
        break;
    }
    output.u32(body.bytes.size());
    output.append(asText(body.bytes));
}

} // namespace

Message Message::call(std::string_view operation, std::string_view response, Value arguments) {
    return {std::string(operation), std::string(response), std::move(arguments), Encoding::Arguments};
}

Message Message::resultOf(const Message& call, Value result) {
    return {call.response + std::string(RESULT_SUFFIX), NO_RESPONSE, std::move(result), Encoding::Amf3};
}

Message Message::faultOf(const Message& call, Value code, std::string_view text, std::string_view detail) {
    Value fault = Value::record({{"faultCode", std::move(code)}, {"faultString", text}, {"faultDetail", detail}});
    return {call.response + std::string(FAULT_SUFFIX), NO_RESPONSE, std::move(fault), Encoding::Amf0};
}

Packet Packet::decode(ByteView bytes) {
    Input input(bytes);
    Packet packet{.version = input.u16()};
    if (packet.version > NEWEST_VERSION) {
        Input::fail("The data is no AMF packet.");
    }
    for (int left = input.u16(); left > 0; --left) {
        packet.headers.push_back({std::string(input.shortText()), input.u8() != 0, readBody(input)});
    }
    for (int left = input.u16(); left > 0; --left) {
        packet.messages.push_back({std::string(input.shortText()), std::string(input.shortText()), readBody(input)});
    }
    // What follows is ignored: a gateway script may print a line break after a sound packet.
    return packet;
}

Bytes Packet::encode() const {
    Output output;
    output.u16(version);
    output.u16(headers.size());
    for (const Header& header : headers) {
        output.shortText(header.name);
        output.u8(header.mustUnderstand);
        writeBody(output, header.value, Message::Encoding::Amf0);
    }
    output.u16(messages.size());
    for (const Message& message : messages) {
        output.shortText(message.target);
        output.shortText(message.response);
        writeBody(output, message.body, message.encoding);
    }
    return std::move(output.bytes);
}

} // namespace platform::amf
