#pragma once

#include "game/mapEditor/data/MapRecord.h"
#include "platform/amf/ClassAliases.h"

#include <map>

namespace game {

/// The class names that map files may use, and the records that they stand for.
class ClassAliasUtil {
public:
    template <class Record>
    static void registerType() {
        registerAlias(Record::ALIAS);
        factories.emplace(Record::ALIAS, []() -> Ref<MapRecord> { return make<Record>(); });
    }
    /// For a type that is read as a plain value.
    static void registerAlias(std::string_view alias) { aliases.add(alias); }

    static const amf::ClassAliases& get_aliases() { return aliases; }
    /// A record with its defaults; null when the alias names none.
    static Ref<MapRecord> create(std::string_view alias);
    static void dispose();

private:
    static inline amf::ClassAliases aliases;
    static inline std::map<std::string_view, Ref<MapRecord> (*)()> factories;
};

} // namespace game
