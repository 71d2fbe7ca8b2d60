/*
 * Turns a server list into plain integers, keeping order and duplicates, and writes integers out
 * as JSON array text.
 */
#include "game/model/transmission/IdList.h"

#include "platform/base/Json.h"

namespace game {

std::vector<int> IdList::read(const Value& list) {
    std::vector<int> ids;
    for (const Value& id : list.items()) {
        ids.push_back(id.toInt());
    }
    return ids;
}

std::string IdList::toJson(const std::vector<int>& ids) {
    return json::write(Value::listOf(ids));
}

} // namespace game
