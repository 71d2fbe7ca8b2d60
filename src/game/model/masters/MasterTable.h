#pragma once

#include "game/model/IdMap.h"

namespace game {

/// The records of one master table, in the server's order and by identifier.
template <class Record>
class MasterTable {
public:
    std::vector<Ref<Record>> list;
    IdMap<Record> map;

protected:
    void clear() {
        list.clear();
        map.clear();
    }
    /// Of two records with one identifier the list keeps both and the map the later.
    void add(const Ref<Record>& record) {
        list.push_back(record);
        map.set(record->id, record);
    }
};

} // namespace game
