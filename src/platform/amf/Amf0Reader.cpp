#include "platform/amf/Amf0Reader.h"

namespace platform::amf {

using Kind = Value::Kind;

Value Amf0Reader::read() {
    switch (static_cast<Marker0>(input.u8())) {
    case Marker0::Number:
        return input.f64();
    case Marker0::Boolean:
        return input.u8() != 0;
    case Marker0::String:
        return readBytes(Kind::Text, input.u16());
    case Marker0::LongString:
        return readBytes(Kind::Text, input.u32());
    case Marker0::XmlDocument:
        return readBytes(Kind::XmlDocument, input.u32());
    case Marker0::Null:
        return nullptr;
    case Marker0::Undefined:
    case Marker0::Unsupported:
        return {};
    case Marker0::Date: {
        const double time = input.f64();
        input.u16(); // The time zone, which the format reserves and nobody uses.
        return Value::date(time);
    }
    case Marker0::Reference:
        return objects.recall(input.u16());
    case Marker0::Object:
        return objects.enter([&] { return readRecord(); });
    case Marker0::TypedObject:
        return objects.enter([&] { return readTypedRecord(); });
    case Marker0::StrictArray:
        return objects.enter([&] { return readStrictArray(); });
    case Marker0::EcmaArray:
        return objects.enter([&] { return readEcmaArray(); });
    case Marker0::SwitchToAmf3:
        return amf3.read();
    default:
        Input::fail("The AMF data holds an unknown kind of value.");
    }
}

Value Amf0Reader::readBytes(Kind kind, size_t size) {
    const std::string_view bytes = input.take(size);
    input.charge(size);
    return {kind, bytes};
}

Value Amf0Reader::readRecord() {
    Value::Members members;
    for (std::string_view name = input.shortText(); !name.empty(); name = input.shortText()) {
        input.charge(sizeof(Value::Member) + name.size());
        members.push_back({std::string(name), read()});
    }
    if (static_cast<Marker0>(input.u8()) != Marker0::ObjectEnd) {
        Input::fail("An AMF object does not end.");
    }
    return {Kind::Record, {}, std::move(members)};
}

Value Amf0Reader::readTypedRecord() {
    Value className = readBytes(Kind::Text, input.u16());
    Value record = readRecord();
    record.set_className(std::move(className));
    return record;
}

Value Amf0Reader::readStrictArray() {
    const size_t count = input.u32();
    Value::Items items;
    input.reserve(items, count);
    for (size_t i = 0; i < count; ++i) {
        items.push_back(read());
    }
    return {Kind::List, std::move(items), {}};
}

Value Amf0Reader::readEcmaArray() {
    input.u32(); // Only a hint; the members end as those of an object do.
    const Value named = readRecord();
    Value::Items items;
    Value::Members members;
    for (const Value::Member& member : named.members()) {
        if (member.key == std::to_string(items.size())) {
            items.push_back(member.value);
        } else {
            members.push_back(member);
        }
    }
    return {Kind::List, std::move(items), std::move(members)};
}

} // namespace platform::amf
