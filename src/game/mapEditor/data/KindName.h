#pragma once

#include <string>
#include <utility>

namespace game {

/// Moves a kind between the member that is saved and the member that is worked with; an empty one moves nothing.
inline void moveKindName(std::string& from, std::string& to) {
    if (!from.empty()) {
        to = std::exchange(from, {});
    }
}

} // namespace game
