#include "platform/amf/Amf3Reader.h"

#include "platform/amf/ClassAliases.h"

namespace platform::amf {

using Kind = Value::Kind;

Amf3Reader::Amf3Reader(Input& source, const ClassAliases* knownClasses)
    : input(source), aliases(knownClasses), objects(source) {}

Value Amf3Reader::read() {
    const auto marker = static_cast<Marker3>(input.u8());
    switch (marker) {
    case Marker3::Undefined:
        return {};
    case Marker3::Null:
        return nullptr;
    case Marker3::False:
        return false;
    case Marker3::True:
        return true;
    case Marker3::Integer:
        return static_cast<std::int32_t>(readU29() << 3) >> 3;
    case Marker3::Double:
        return input.f64();
    case Marker3::String:
        return readText();
    default:
        const std::uint32_t header = readU29();
        if (marker > Marker3::Dictionary) {
            Input::fail("The AMF data holds an unknown kind of value.");
        }
        if ((header & INLINE_VALUE) == 0) {
            return objects.recall(header >> 1);
        }
        return objects.enter([&] { return readInline(marker, header); });
    }
}

std::uint32_t Amf3Reader::readU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = input.u8();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80) {
            return number;
        }
    }
    return number << 8 | input.u8();
}

Amf3Reader::String& Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    const size_t sizeOrPlace = header >> 1;
    if ((header & INLINE_VALUE) == 0) {
        if (sizeOrPlace >= strings.size()) {
            Input::fail("The AMF data refers to a string that is not there.");
        }
        input.charge(strings[sizeOrPlace].text.size());
        return strings[sizeOrPlace];
    }
    if (sizeOrPlace == 0) {
        return emptyString;
    }
    const std::string_view text = input.take(sizeOrPlace);
    input.charge(sizeof(String) + text.size());
    return strings.emplace_back(String{text, {}});
}

Value Amf3Reader::readText() {
    String& string = readString();
    if (string.value.isAbsent()) {
        string.value = string.text;
    }
    return string.value;
}

Value Amf3Reader::readInline(Marker3 marker, std::uint32_t header) {
    const size_t count = header >> 1;
    switch (marker) {
    case Marker3::Object:
        return readObject(header);
    case Marker3::Array:
        return readArray(count);
    case Marker3::Date:
        return Value::date(input.f64());
    case Marker3::XmlDocument:
        return readBytes(Kind::XmlDocument, count);
    case Marker3::Xml:
        return readBytes(Kind::Xml, count);
    case Marker3::ByteArray:
        return readBytes(Kind::Bytes, count);
    case Marker3::IntVector:
        return readVector(Kind::IntVector, count);
    case Marker3::UintVector:
        return readVector(Kind::UintVector, count);
    case Marker3::DoubleVector:
        return readVector(Kind::DoubleVector, count);
    case Marker3::ObjectVector:
        return readVector(Kind::ObjectVector, count);
    default:
        return readVector(Kind::Dictionary, 2 * count);
    }
}

Value Amf3Reader::readBytes(Kind kind, size_t size) {
    const std::string_view bytes = input.take(size);
    input.charge(size);
    return {kind, bytes};
}

Value Amf3Reader::readArray(size_t count) {
    Value::Members members;
    readNamedMembers(members);
    return {Kind::List, readItems(count), std::move(members)};
}

/// Also reads a dictionary, which has the same shape: a flag and a run of values.
Value Amf3Reader::readVector(Kind kind, size_t count) {
    const bool restricted = input.u8() != 0;
    Value className = kind == Kind::ObjectVector ? readText() : Value();
    Value::Items items;
    input.reserve(items, count);
    for (size_t i = 0; i < count; ++i) {
        items.push_back(kind == Kind::IntVector      ? Value(static_cast<std::int32_t>(input.u32()))
                        : kind == Kind::UintVector   ? Value(input.u32())
                        : kind == Kind::DoubleVector ? Value(input.f64())
                                                     : read());
    }
    Value vector(kind, std::move(items), {});
    vector.set_restricted(restricted);
    vector.set_className(std::move(className));
    return vector;
}

Value Amf3Reader::readObject(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    Value object;
    if (traits.external) {
        object = Value(Kind::External, readItems(1), {});
    } else {
        Value::Members members;
        input.reserve(members, traits.sealed.size());
        for (const std::string_view name : traits.sealed) {
            input.charge(name.size());
            members.push_back({std::string(name), read()});
        }
        if (traits.dynamic) {
            members.reserve(std::exchange(lastRecordSize, 0));
            readNamedMembers(members);
            lastRecordSize = members.size();
        }
        object = Value(Kind::Record, {}, std::move(members));
    }
    if (!traits.className.isAbsent()) {
        input.charge(traits.className.view().size());
        object.set_className(traits.className);
    }
    return object;
}

const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    if ((header & INLINE_TRAITS) == 0) {
        if (header >> 2 >= traitsTable.size()) {
            Input::fail("The AMF data refers to traits that are not there.");
        }
        return traitsTable[header >> 2];
    }
    input.charge(sizeof(Traits));
    Traits& traits = traitsTable.emplace_back();
    const std::string_view name = readString().text;
    if (!name.empty() && (aliases == nullptr || aliases->has(name))) {
        traits.className = name;
    }
    traits.external = (header & EXTERNAL_TRAITS) != 0;
    if (traits.external) {
        if (aliases == nullptr || !aliases->hasExternal(name)) {
            Input::fail("The AMF data holds an externalizable object of an unknown class.");
        }
        return traits;
    }
    traits.dynamic = (header & DYNAMIC_TRAITS) != 0;
    const size_t count = header >> 4;
    input.reserve(traits.sealed, count);
    for (size_t i = 0; i < count; ++i) {
        traits.sealed.push_back(readString().text);
    }
    return traits;
}

Value::Items Amf3Reader::readItems(size_t count) {
    Value::Items items;
    input.reserve(items, count);
    for (size_t i = 0; i < count; ++i) {
        items.push_back(read());
    }
    return items;
}

void Amf3Reader::readNamedMembers(Value::Members& members) {
    for (std::string_view name = readString().text; !name.empty(); name = readString().text) {
        input.charge(sizeof(Value::Member));
        members.push_back({std::string(name), read()});
    }
}

} // namespace platform::amf
