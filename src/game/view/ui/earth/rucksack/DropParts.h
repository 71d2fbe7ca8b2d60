#pragma once

#include "game/Prelude.h"
#include "platform/display/DisplayObject.h"

namespace game {

/// Takes each part that is there off the screen, frees it and empties its handle: what a tile or the entry detail
/// does with the icon, the category mark and the recipe badge before it draws another entry.
template <class... Parts>
void dropParts(Ref<Parts>&... parts) {
    const auto drop = [](auto& part) {
        if (part) {
            part->removeFromParent();
            part->dispose();
            part = nullptr;
        }
    };
    (drop(parts), ...);
}

} // namespace game
