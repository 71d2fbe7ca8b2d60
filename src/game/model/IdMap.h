#pragma once

#include "game/Prelude.h"

#include <map>

namespace game {

/// Shared records by identifier, in ascending order. Looking one up never adds an entry.
template <class Record>
class IdMap {
public:
    /// Empty for an unknown identifier.
    Ref<Record> get(int id) const {
        const auto found = entries.find(id);
        return found != entries.end() ? found->second : Ref<Record>();
    }
    bool contains(int id) const { return entries.contains(id); }
    void set(int id, const Ref<Record>& record) { entries[id] = record; }
    void clear() { entries.clear(); }

    int size() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::map<int, Ref<Record>> entries;
};

} // namespace game
