#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

#include <optional>

namespace game {

class RecordReader;

/// A record of a map file or of the chip library. Members that a file leaves out keep their defaults, and a text
/// that is null reads as empty.
class MapRecord : public Object {
public:
    virtual void read(RecordReader& in) = 0;
};

/// Records by name, in the order of the file.
template <class Record>
class TextMap : public std::vector<std::pair<std::string, Ref<Record>>> {
public:
    /// Null for an unknown name.
    Ref<Record> get(std::string_view key) const {
        for (const auto& [name, record] : *this) {
            if (name == key) {
                return record;
            }
        }
        return nullptr;
    }
};

} // namespace game
