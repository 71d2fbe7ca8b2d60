#include "platform/amf/Amf0Writer.h"

#include <algorithm>

namespace platform::amf {

namespace {

bool isShort(std::string_view text) {
    return text.size() <= UINT16_MAX;
}

bool isPlainRecord(const Value& value) {
    const auto isPlain = [](const Value::Member& member) { return !member.key.empty() && isShort(member.key); };
    return value.isRecord() && value.get_className().empty() && std::ranges::all_of(value.members(), isPlain);
}

} // namespace

void Amf0Writer::write(const Value& value) {
    if (value.isNone()) {
        output.u8(value.isNull() ? Marker0::Null : Marker0::Undefined);
    } else if (value.isBool()) {
        output.u8(Marker0::Boolean);
        output.u8(value.toBool());
    } else if (value.isNumber()) {
        output.u8(Marker0::Number);
        output.f64(value.toNumber());
    } else if (value.isText() && isShort(value.view())) {
        output.u8(Marker0::String);
        output.shortText(value.view());
    } else if (isPlainRecord(value)) {
        writeRecord(value);
    } else {
        writeAsAmf3(value);
    }
}

void Amf0Writer::writeAsAmf3(const Value& value) {
    output.u8(Marker0::SwitchToAmf3);
    amf3.write(value);
}

void Amf0Writer::writeArguments(const Value& arguments) {
    output.u8(Marker0::StrictArray);
    output.u32(arguments.size());
    for (const Value& argument : arguments.items()) {
        writeAsAmf3(argument);
    }
}

void Amf0Writer::writeRecord(const Value& record) {
    output.u8(Marker0::Object);
    for (const auto& [key, value] : record.members()) {
        output.shortText(key);
        write(value);
    }
    output.shortText("");
    output.u8(Marker0::ObjectEnd);
}

} // namespace platform::amf
