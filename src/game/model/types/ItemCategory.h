#pragma once

namespace game {

/// What an item is made of.
enum class ItemCategory { Stone, Water, Plant, Artificial, Gold, None };

} // namespace game
