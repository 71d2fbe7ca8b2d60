#pragma once

#include "bake/Bakery.h"

#include <vector>

namespace bake {

constexpr char32_t FIRST_ICON_CHARACTER = 0xFFE6;
constexpr char32_t LAST_ICON_CHARACTER = 0xFFFF;

/// The characters of the bitmap fonts, in batches that are cached one by one: ASCII and half-width kana, the rows of
/// JIS X 0208 up to its level 1 kanji, and last whatever else the game's texts use. Fails for a character of those
/// texts that has no glyph.
std::vector<std::u32string> characterBatches(const Bakery& bakery);

} // namespace bake
