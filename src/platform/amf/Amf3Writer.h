#pragma once

#include "platform/amf/Markers.h"
#include "platform/amf/Output.h"

#include <map>
#include <unordered_map>

namespace platform::amf {

/// Writes AMF3 values that share one set of reference tables. The values must outlive the writer.
class Amf3Writer {
public:
    explicit Amf3Writer(Output& target) : output(target) {}

    void write(const Value& value);

private:
    struct OpenValue {
        Marker3 marker;
        size_t place;
    };
    /// The flags, then the class name and the names of the sealed members.
    using Traits = std::pair<std::uint32_t, std::vector<std::string_view>>;

    void writeU29(size_t number);
    void writeCount(size_t count) { writeU29(count << 1 | INLINE_VALUE); }
    void writeNumber(const Value& number);
    void writeString(std::string_view text);
    void writeCycle(int levelsUp);
    void writeReferable(const Value& value);
    void writeInline(const Value& value);
    void writeVector(const Value& vector);
    void writeRecord(const Value& record);
    void writeTraits(const Traits& traits);
    void writeItems(const Value& container);
    void writeNamedMembers(const Value& container);

    Output& output;
    std::unordered_map<std::string_view, size_t> strings;
    std::unordered_map<const void*, size_t> objects;
    size_t objectCount = 0;
    std::map<Traits, size_t> traitsTable;
    std::vector<OpenValue> open;
};

} // namespace platform::amf
