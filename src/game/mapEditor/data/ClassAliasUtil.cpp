/*
 * Searches the factories in order of registration, and empties both lists on dispose, after which
 * create finds nothing until types are registered again.
 */
#include "game/mapEditor/data/ClassAliasUtil.h"

#include <algorithm>

namespace game {

Ref<MapRecord> ClassAliasUtil::create(std::string_view alias) {
    const auto found = std::ranges::find(factories, alias, &decltype(factories)::value_type::first);
    return found != factories.end() ? found->second() : nullptr;
}

void ClassAliasUtil::dispose() {
    aliases = {};
    factories.clear();
}

} // namespace game
