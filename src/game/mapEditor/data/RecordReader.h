#pragma once

#include "game/mapEditor/data/MapRecord.h"
#include "platform/base/Bytes.h"

#include <map>

namespace game {

/// Turns the typed objects of an AMF3 file into records. A record asks it for its members by name.
class RecordReader {
public:
    /// The file's root, or null when that is no `Record`. Throws when the bytes are not AMF3.
    template <class Record>
    static Ref<Record> decode(ByteView file) {
        return decodeRoot(file).as<Record>();
    }

    template <class Member>
    void operator()(std::string_view name, Member& member) {
        if (const Value& value = source[name]; !value.isAbsent()) {
            assign(value, member);
        }
    }

    static void assign(const Value& value, Value& member) { member = value; }
    static void assign(const Value& value, bool& member) { member = value.toBool(); }
    static void assign(const Value& value, int& member) { member = value.toInt(); }
    static void assign(const Value& value, double& member) { member = value.toNumber(); }
    static void assign(const Value& value, std::string& member) { member = value.toText(); }
    static void assign(const Value& value, Point& member);
    static void assign(const Value& value, Rectangle& member);

    static Value valueOf(Point point);
    static Value valueOf(const Rectangle& rectangle);

private:
    /// An object that the file refers to twice becomes one record.
    using Made = std::map<const void*, Ref<MapRecord>>;

    RecordReader(const Value& object, Made& madeSoFar) : source(object), made(madeSoFar) {}

    static Ref<MapRecord> decodeRoot(ByteView file);
    static Ref<MapRecord> recordOf(const Value& object, Made& made);

    template <class Shape>
    static void assign(const Value& value, std::optional<Shape>& member) {
        member.reset();
        if (!value.isNone()) {
            assign(value, member.emplace());
        }
    }
    template <class Record>
    void assign(const Value& value, Ref<Record>& member) {
        member = recordOf(value, made).as<Record>();
    }
    /// Lists and maps leave out whatever is no `Record`.
    template <class Record>
    void assign(const Value& value, std::vector<Ref<Record>>& member) {
        for (const Value& item : value.items()) {
            if (const auto record = recordOf(item, made).as<Record>()) {
                member.push_back(record);
            }
        }
    }
    template <class Record>
    void assign(const Value& value, TextMap<Record>& member) {
        for (const Value::Member& entry : value.members()) {
            if (const auto record = recordOf(entry.value, made).as<Record>()) {
                member.emplace_back(entry.key, record);
            }
        }
    }

    const Value& source;
    Made& made;
};

} // namespace game
