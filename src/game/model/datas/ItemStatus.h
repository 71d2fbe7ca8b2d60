#pragma once

#include "game/Prelude.h"

namespace game {

class ItemData;

/// The player's progress on one item: an entry of the picture book.
class ItemStatus : public Object {
public:
    int id = 0;
    /// The server's code for the recipe that makes the item; see `recipeStatusFromCode`.
    int recipeStatus = 0;
    /// The item has been obtained at least once.
    bool isGetItem = false;
    /// A clone of the master's record; empty when the master lacks the item.
    Ref<ItemData> itemData;
};

} // namespace game
