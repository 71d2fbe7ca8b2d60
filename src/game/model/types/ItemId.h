#pragma once

namespace game {

/// Items, recipes, cards and tools share one number space, each kind in a range of its own.
struct ItemId {
    static constexpr int ITEM_BASE = 10000;
    static constexpr int RECIPE_BASE = 20000;
    static constexpr int CARD_BASE = 30000;
    static constexpr int TOOL_BASE = 40000;
    static constexpr int END = 50000;

    /// Star symbol n, counted from 1, is the item `SYMBOL_BASE` + n.
    static constexpr int SYMBOL_BASE = 11900;
    static constexpr int SYMBOL_COUNT = 20;

    /// The item that a recipe makes.
    static constexpr int productOf(int recipeId) { return recipeId - (RECIPE_BASE - ITEM_BASE); }
};

} // namespace game
