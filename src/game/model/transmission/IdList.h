#pragma once

#include "game/Prelude.h"

namespace game {

/// Lists of identifiers on their way from and to the server.
class IdList {
public:
    IdList() = delete;

    /// Empty for whatever is no list.
    static std::vector<int> read(const Value& list);
    /// "[1,5,12]"
    static std::string toJson(const std::vector<int>& ids);
};

} // namespace game
