#pragma once

#include "game/Prelude.h"

namespace game {

/// What this device has already shown, kept in the local store by item or recipe. A star symbol is entered when the
/// home page notices it, and is played once it has appeared in the player's home. A hidden recipe is played as soon as
/// its notice is queued. Nothing here flushes the store.
class SymbolMap {
public:
    SymbolMap() = delete;

    /// Makes the empty map unless there is one.
    static void create();
    static bool has(int id);
    static bool isPlayed(int id);
    static void set(int id, bool played);
};

} // namespace game
