/*
 * Keeps one flag for each id in a single record of the local store; `create` puts that record
 * there for the other methods to use.
 */
#include "game/view/ui/home/SymbolMap.h"

#include "game/core/GameConfig.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr std::string_view KEY = "symbolMap";

} // namespace

void SymbolMap::create() {
    if (GameConfig::shared_obj->get(KEY).isNone()) {
        GameConfig::shared_obj->set(KEY, Value::record());
    }
}

// Also true for an id entered as not yet played.
bool SymbolMap::has(int id) {
    return GameConfig::shared_obj->get(KEY).has(id);
}

bool SymbolMap::isPlayed(int id) {
    return GameConfig::shared_obj->get(KEY)[id].toBool();
}

void SymbolMap::set(int id, bool played) {
    GameConfig::shared_obj->edit(KEY).set(id, played);
}

} // namespace game
