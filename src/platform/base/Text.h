#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Cuts toward zero and wraps beyond 32 bits; NaN and the infinities give 0.
int toInt(double number);

/// Helpers for UTF-8 text. Lengths and positions count UTF-16 units, so a character beyond U+FFFF counts twice.
/// A byte that is no valid UTF-8 counts as one U+FFFD.
namespace text {

/// Reads the code point that begins at byte `offset`, which must lie inside the text, and moves past it.
char32_t nextCodePoint(std::string_view source, size_t& offset);
std::u32string codePoints(std::string_view source);
std::string fromCodePoint(char32_t codePoint);
std::string fromCodePoints(std::u32string_view points);

int length(std::string_view source);
/// At most the first `units` units; a character that does not fit whole is left out.
std::string cut(std::string_view source, int units);
/// The characters that lie whole within `units` units from `start`.
std::string substr(std::string_view source, int start, int units = INT32_MAX);
/// Orders by UTF-16 units: negative, 0 or positive.
int compare(std::string_view left, std::string_view right);
/// Lowers Latin (also full-width), Greek and Cyrillic capitals.
std::string toLower(std::string_view source);

/// The number that the whole text spells, in decimal or after "0x"; 0 for a blank text, else NaN.
double parseNumber(std::string_view source);
/// The decimal integer that the text begins with, after any blanks; 0 when there is none.
int leadingInt(std::string_view source);
/// The shortest text that reads back as the number: "3", "0.25", "1700000000000", "NaN".
std::string fromNumber(double number);
/// Decimal with zeros in front, to at least `digits` digits.
std::string zeroPad(std::int64_t number, int digits);

/// Keeps empty pieces; an empty text gives one empty piece, and an empty separator the single characters.
std::vector<std::string> split(std::string_view source, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view source, std::string_view what, std::string_view with);
/// Without the ASCII blanks and line breaks at both ends.
std::string_view trim(std::string_view source);
/// For one component of an address: escapes every byte but letters, digits and -_.!~*'().
std::string percentEncode(std::string_view source);

} // namespace text

} // namespace platform
