#pragma once

#include "platform/amf/Input.h"
#include "platform/amf/Markers.h"

#include <deque>

namespace platform::amf {

/// Reads AMF3 values that share one set of reference tables.
class Amf3Reader {
public:
    Amf3Reader(Input& source, const ClassAliases* knownClasses);

    Value read();

private:
    struct String {
        std::string_view text;
        /// Made when the string is first used as a value, and shared from then on.
        Value value;
    };
    struct Traits {
        Value className;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
        bool external = false;
    };

    std::uint32_t readU29();
    String& readString();
    Value readText();
    Value readInline(Marker3 marker, std::uint32_t header);
    Value readBytes(Value::Kind kind, size_t size);
    Value readArray(size_t count);
    Value readVector(Value::Kind kind, size_t count);
    Value readObject(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    Value::Items readItems(size_t count);
    void readNamedMembers(Value::Members& members);

    Input& input;
    const ClassAliases* aliases;
    String emptyString{{}, ""};
    std::vector<String> strings;
    /// A deque, because an object's traits stay in use while its members add more.
    std::deque<Traits> traitsTable;
    ObjectTable objects;
    /// The rows of a table have the same members, so each is given the room that the one before it needed.
    size_t lastRecordSize = 0;
};

} // namespace platform::amf
