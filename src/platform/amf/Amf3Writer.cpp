#include "platform/amf/Amf3Writer.h"

#include <algorithm>

namespace platform::amf {

namespace {

using Kind = Value::Kind;

constexpr int INTEGER_LIMIT = 1 << 28;
constexpr size_t LARGEST_U29 = (1 << 29) - 1;

Marker3 referableMarker(Kind kind) {
    constexpr std::pair<Kind, Marker3> MARKERS[] = {
        {Kind::List, Marker3::Array},
        {Kind::Date, Marker3::Date},
        {Kind::Bytes, Marker3::ByteArray},
        {Kind::Xml, Marker3::Xml},
        {Kind::XmlDocument, Marker3::XmlDocument},
        {Kind::IntVector, Marker3::IntVector},
        {Kind::UintVector, Marker3::UintVector},
        {Kind::DoubleVector, Marker3::DoubleVector},
        {Kind::ObjectVector, Marker3::ObjectVector},
        {Kind::Dictionary, Marker3::Dictionary},
    };
    for (const auto& [listed, marker] : MARKERS) {
        if (listed == kind) {
            return marker;
        }
    }
    return Marker3::Object;
}

/// The empty name ends a run of named members, so it cannot stand in one.
bool hasNamelessMember(const Value& container) {
    return std::ranges::any_of(container.members(), [](const Value::Member& member) { return member.key.empty(); });
}

} // namespace

void Amf3Writer::write(const Value& value) {
    switch (value.get_kind()) {
    case Kind::Absent:
        return output.u8(Marker3::Undefined);
    case Kind::Null:
        return output.u8(Marker3::Null);
    case Kind::Bool:
        return output.u8(value.toBool() ? Marker3::True : Marker3::False);
    case Kind::Int:
    case Kind::Double:
        return writeNumber(value);
    case Kind::Text:
        output.u8(Marker3::String);
        return writeString(value.view());
    case Kind::Cycle:
        return writeCycle(value.toInt());
    default:
        return writeReferable(value);
    }
}

void Amf3Writer::writeU29(size_t number) {
    if (number > LARGEST_U29) {
        throw Error("A length is too large for AMF.");
    }
    // Seven bits a byte, except that a fourth byte has all eight.
    const bool fourBytes = number >= 1 << 21;
    const int lastBits = fourBytes ? 8 : 7;
    const int leading = fourBytes ? 3 : number >= 1 << 14 ? 2 : number >= 1 << 7 ? 1 : 0;
    for (int i = leading - 1; i >= 0; --i) {
        output.u8(0x80 | number >> (lastBits + 7 * i));
    }
    output.u8(number & ((1U << lastBits) - 1));
}

void Amf3Writer::writeNumber(const Value& number) {
    const int whole = number.toInt();
    if (number.get_kind() == Kind::Int && whole >= -INTEGER_LIMIT && whole < INTEGER_LIMIT) {
        output.u8(Marker3::Integer);
        writeU29(static_cast<std::uint32_t>(whole) & LARGEST_U29);
    } else {
        output.u8(Marker3::Double);
        output.f64(number.toNumber());
    }
}

void Amf3Writer::writeString(std::string_view text) {
    if (!text.empty()) {
        const auto [entry, isNew] = strings.try_emplace(text, strings.size());
        if (!isNew) {
            return writeU29(entry->second << 1);
        }
    }
    writeCount(text.size());
    output.append(text);
}

void Amf3Writer::writeCycle(int levelsUp) {
    if (levelsUp < 1 || levelsUp > std::ssize(open)) {
        // This piece was taken out of the container that it pointed at.
        return output.u8(Marker3::Null);
    }
    const OpenValue& ancestor = open[open.size() - levelsUp];
    output.u8(ancestor.marker);
    writeU29(ancestor.place << 1);
}

void Amf3Writer::writeReferable(const Value& value) {
    const Marker3 marker = referableMarker(value.get_kind());
    output.u8(marker);
    if (const void* identity = value.get_identity()) {
        const auto [entry, isNew] = objects.try_emplace(identity, objectCount);
        if (!isNew) {
            return writeU29(entry->second << 1);
        }
    }
    open.push_back({marker, objectCount++});
    writeInline(value);
    open.pop_back();
}

void Amf3Writer::writeInline(const Value& value) {
    switch (value.get_kind()) {
    case Kind::Date:
        writeCount(0);
        return output.f64(value.toNumber());
    case Kind::Bytes:
    case Kind::Xml:
    case Kind::XmlDocument:
        writeCount(value.view().size());
        return output.append(value.view());
    case Kind::List:
        if (hasNamelessMember(value)) {
            throw Error("AMF cannot carry a list member without a name.");
        }
        writeCount(value.size());
        writeNamedMembers(value);
        return writeItems(value);
    case Kind::Record:
        return writeRecord(value);
    case Kind::External:
        writeTraits({EXTERNAL_TRAITS, {value.get_className()}});
        return write(value[0]);
    case Kind::Dictionary:
        if (value.size() % 2 != 0) {
            throw Error("A dictionary has a key without a value.");
        }
        writeCount(value.size() / 2);
        output.u8(value.get_restricted());
        return writeItems(value);
    default:
        return writeVector(value);
    }
}

void Amf3Writer::writeVector(const Value& vector) {
    writeCount(vector.size());
    output.u8(vector.get_restricted());
    if (vector.get_kind() == Kind::ObjectVector) {
        writeString(vector.get_className());
        return writeItems(vector);
    }
    for (const Value& item : vector.items()) {
        if (vector.get_kind() == Kind::DoubleVector) {
            output.f64(item.toNumber());
        } else {
            output.u32(static_cast<std::uint32_t>(item.toInt()));
        }
    }
}

void Amf3Writer::writeRecord(const Value& record) {
    if (record.get_className().empty() && !hasNamelessMember(record)) {
        writeTraits({DYNAMIC_TRAITS, {""}});
        return writeNamedMembers(record);
    }
    Traits traits{0, {record.get_className()}};
    for (const Value::Member& member : record.members()) {
        traits.second.push_back(member.key);
    }
    writeTraits(traits);
    for (const Value::Member& member : record.members()) {
        write(member.value);
    }
}

void Amf3Writer::writeTraits(const Traits& traits) {
    const auto [entry, isNew] = traitsTable.try_emplace(traits, traitsTable.size());
    if (!isNew) {
        return writeU29(entry->second << 2 | INLINE_VALUE);
    }
    const auto& [flags, names] = traits;
    writeU29((names.size() - 1) << 4 | flags | INLINE_TRAITS | INLINE_VALUE);
    for (const std::string_view name : names) {
        writeString(name);
    }
}

void Amf3Writer::writeItems(const Value& container) {
    for (const Value& item : container.items()) {
        write(item);
    }
}

void Amf3Writer::writeNamedMembers(const Value& container) {
    for (const auto& [key, value] : container.members()) {
        writeString(key);
        write(value);
    }
    writeString("");
}

} // namespace platform::amf
