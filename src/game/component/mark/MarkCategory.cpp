/*
 * Picks the font glyph for an item category, normal or greyed, and hands it to the `MarkBase`
 * constructor, which shows it.
 */
#include "game/component/mark/MarkCategory.h"

#include "game/component/IconCharacterType.h"

namespace game {

namespace {

struct Glyphs {
    std::string_view normal;
    std::string_view greyed;
};

/// In the order of `ItemCategory`.
constexpr Glyphs GLYPHS[] = {
    {IconCharacterType::TextFilterIconRed_n, IconCharacterType::TextFilterIconRed_h},
    {IconCharacterType::TextFilterIconBlue_n, IconCharacterType::TextFilterIconBlue_h},
    {IconCharacterType::TextFilterIconGreen_n, IconCharacterType::TextFilterIconGreen_h},
    {IconCharacterType::TextFilterIconGray_n, IconCharacterType::TextFilterIconGray_h},
    {IconCharacterType::TextFilterIconGold_n, IconCharacterType::TextFilterIconGold_h},
    {},
};

// The category is used as a row index without a range check, so a new category needs a row at its
// own position. The second row with `isEnable` false gives `TextFilterIconBlue_h`; the last row
// gives an empty glyph.
std::string_view glyphOf(ItemCategory category, bool isEnable) {
    const Glyphs& glyphs = GLYPHS[static_cast<size_t>(category)];
    return isEnable ? glyphs.normal : glyphs.greyed;
}

} // namespace

MarkCategory::MarkCategory(Sprite* parentObj, double x, double y, ItemCategory category, bool isEnable)
    : MarkBase(parentObj, x, y, glyphOf(category, isEnable)) {}

} // namespace game
