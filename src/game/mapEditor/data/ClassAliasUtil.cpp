#include "game/mapEditor/data/ClassAliasUtil.h"

namespace game {

Ref<MapRecord> ClassAliasUtil::create(std::string_view alias) {
    const auto found = factories.find(alias);
    return found != factories.end() ? found->second() : nullptr;
}

void ClassAliasUtil::dispose() {
    aliases = {};
    factories.clear();
}

} // namespace game
