/*
 * Names the icon characters as string constants, which can be joined into any text. The codes run
 * without a gap from U+FFE6 to U+FFFF, and where a normal and a greyed look exist, the greyed one
 * comes directly before the normal one.
 */
#pragma once

namespace game {

/// The characters that the game's font draws as small icons; they can stand anywhere in a text.
/// "_n" is the normal look and "_h" the greyed one.
struct IconCharacterType {
    // In UTF-8 each of these characters takes three bytes (U+FFE6 is EF BF A6), so it needs a
    // string rather than a char, and byte lengths differ from character counts.
    static constexpr const char* TextArrowBlue = "\uFFE6";
    static constexpr const char* TextArrowOrange = "\uFFE7";
    static constexpr const char* TextLabelLack = "\uFFE8";
    static constexpr const char* TextCoinIcon_h = "\uFFE9";
    static constexpr const char* TextCoinIcon_n = "\uFFEA";
    static constexpr const char* TextSpicaIcon_h = "\uFFEB";
    static constexpr const char* TextSpicaIcon_n = "\uFFEC";
    static constexpr const char* TextItemBoxIcon_h = "\uFFED";
    static constexpr const char* TextItemBoxIcon_n = "\uFFEE";
    static constexpr const char* TextStarIcon_h = "\uFFEF";
    static constexpr const char* TextStarIcon_n = "\uFFF0";
    static constexpr const char* TextRuckIcon_h = "\uFFF1";
    static constexpr const char* TextRuckIcon_n = "\uFFF2";
    static constexpr const char* TextFilterIconBlue_h = "\uFFF3";
    static constexpr const char* TextFilterIconBlue_n = "\uFFF4";
    static constexpr const char* TextFilterIconRed_h = "\uFFF5";
    static constexpr const char* TextFilterIconRed_n = "\uFFF6";
    static constexpr const char* TextFilterIconGreen_h = "\uFFF7";
    static constexpr const char* TextFilterIconGreen_n = "\uFFF8";
    static constexpr const char* TextFilterIconGray_h = "\uFFF9";
    static constexpr const char* TextFilterIconGray_n = "\uFFFA";
    static constexpr const char* TextFilterIconGold_h = "\uFFFB";
    static constexpr const char* TextFilterIconGold_n = "\uFFFC";
    // U+FFFD is also Unicode's replacement character, which many decoders put in place of broken
    // input.
    static constexpr const char* TextLibrary_n = "\uFFFD";
    // Unicode counts U+FFFE and U+FFFF as noncharacters, so a text filter may drop them.
    static constexpr const char* TextLibrary_l = "\uFFFE";
    static constexpr const char* TextCross = "\uFFFF";
};

} // namespace game
