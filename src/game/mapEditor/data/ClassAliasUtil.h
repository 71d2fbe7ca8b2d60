#pragma once

#include "game/mapEditor/data/MapRecord.h"
#include "platform/amf/ClassAliases.h"

#include <utility>
#include <vector>

namespace game {

/// The class names that map files may use, and the records that they stand for.
class ClassAliasUtil {
public:
    template <class Record>
    static void registerType() {
        registerAlias(Record::ALIAS);
        factories.emplace_back(Record::ALIAS, []() -> Ref<MapRecord> { return make<Record>(); });
    }
    /// For a type that is read as a plain value.
    static void registerAlias(std::string_view alias) { aliases.add(alias); }

    static const amf::ClassAliases& get_aliases() { return aliases; }
    /// A record with its defaults; null when the alias names none.
    static Ref<MapRecord> create(std::string_view alias);
    static void dispose();

private:
    // Lists rather than maps, which cannot be made without running code: a few dozen classes are registered.
    static inline constinit amf::ClassAliases aliases;
    static inline constinit std::vector<std::pair<std::string_view, Ref<MapRecord> (*)()>> factories;
};

} // namespace game
