#pragma once

namespace game {

/// The mark in front of a number. The two coin kinds also group the digits.
enum class IconType { STAR, COIN, ITEM, SPICA, RUCK, NONECOIN, NONE };

} // namespace game
