#pragma once

namespace game {

/// The kinds of things that a player can have. A record is always an item, a recipe, a card or a tool.
enum class ItemType { Money, ChargeJem, NonChargeJem, Item, Recipe, Card, Tool, None };

} // namespace game
