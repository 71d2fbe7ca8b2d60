#pragma once

#include "bake/Bitmap.h"

namespace bake {

/// A line of text as the data of an SVG path. It starts at x = 0, and y = 0 is the middle of its letters.
struct Outline {
    std::string path;
    double advance = 0;
    /// The box around the ink.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The width of the stroke, as a share of the em, that makes the game's face bold.
constexpr double BOLD_STROKE = 0.046;

/// Sets a line in the game's face, with an em of the given width and height. Throws for a character without a glyph.
Outline outlineOf(std::u32string_view line, double emWidth, double emHeight);
bool hasGlyph(char32_t character);

/// A colour emoji in the middle of a square, at the resolution of its font. Throws if the font does not have it.
Bitmap drawEmoji(const std::string& emoji);

/// The file of the Japanese face.
Path japaneseFontFile();

/// A character as a fault's message names it.
std::string describe(char32_t character);

} // namespace bake
