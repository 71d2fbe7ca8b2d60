/*
 * Reads and builds UTF-8 text while counting places in UTF-16 units, and turns numbers into text
 * and back. Decoding goes through nextCodePoint, which moves the offset on by at least one byte
 * per call, so the loops of codePoints, length, substr and compare also end on malformed text.
 * fromCodePoint is its counterpart for writing. parseNumber and leadingInt begin with trim and
 * takeSign, and replaceAll is a split followed by a join. The functions share no state, but trim
 * returns a view into its argument, which must outlive it.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

int toInt(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // From 2^62 on, fmod first drops whole multiples of 2^32, since a larger double may not fit 64
    // bits and that cast would be undefined. The second cast keeps the low 32 bits: 4294967297.0
    // gives 1 and 2147483648.0 gives -2147483648.
    return static_cast<int>(static_cast<std::int64_t>(std::abs(number) < 0x1p62 ? number : std::fmod(number, 0x1p32)));
}

namespace text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr std::string_view BLANKS = " \t\n\v\f\r";

bool isScalar(char32_t point) {
    return point <= LAST_CODE_POINT && (point < 0xD800 || point > 0xDFFF);
}

int unitsOf(char32_t point) {
    return point > 0xFFFF ? 2 : 1;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Takes a sign off the front and gives 1 or -1.
double takeSign(std::string_view& source) {
    const bool negative = source.starts_with('-');
    if (negative || source.starts_with('+')) {
        source.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

/// In UTF-16, the surrogates put the characters beyond U+FFFF before U+E000.
char32_t utf16Rank(char32_t point) {
    // The shifted ranks start at 0x11DFFF, above every real code point, so no two characters share
    // a rank.
    return point >= 0xE000 && point <= 0xFFFF ? point + LAST_CODE_POINT : point;
}

char32_t lowered(char32_t point) {
    struct Capitals {
        char32_t first, last, distance;
    };
    // The ranges leave out U+00D7, the multiplication sign, which lies among the Latin capitals.
    // U+0401 plus 80 gives U+0451.
    constexpr Capitals CAPITALS[] = {{'A', 'Z', 32},     {0xC0, 0xD6, 32},     {0xD8, 0xDE, 32},
                                     {0x391, 0x3A1, 32}, {0x3A3, 0x3AB, 32},   {0x400, 0x40F, 80},
                                     {0x410, 0x42F, 32}, {0x2160, 0x216F, 16}, {0xFF21, 0xFF3A, 32}};
    for (const auto& [first, last, distance] : CAPITALS) {
        if (point >= first && point <= last) {
            return point + distance;
        }
    }
    return point;
}

} // namespace

char32_t nextCodePoint(std::string_view source, size_t& offset) {
    const auto lead = static_cast<unsigned char>(source[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The offset is already past the lead here, and every refusal leaves it there, so the bytes
    // after a bad lead are read afresh. A text that breaks off after E2 82 gives two U+FFFD.
    if (lead < 0xC0 || lead > 0xF4 || source.size() - offset < following) {
        return REPLACEMENT;
    }
    // The mask keeps the payload bits of the lead: 5, 4 or 3 of them for 1, 2 or 3 following
    // bytes. E2 82 AC starts with 2, grows to 0x82 and ends as 0x20AC.
    char32_t point = lead & (0x3F >> following);
    for (const char byte : source.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        point = point << 6 | (byte & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for 0, as well as encoded surrogates and points beyond
    // the last one.
    if (point < SMALLEST[following] || !isScalar(point)) {
        return REPLACEMENT;
    }
    offset += following;
    return point;
}

std::u32string codePoints(std::string_view source) {
    std::u32string points;
    for (size_t offset = 0; offset < source.size();) {
        points += nextCodePoint(source, offset);
    }
    return points;
}

std::string fromCodePoint(char32_t codePoint) {
    const char32_t point = isScalar(codePoint) ? codePoint : REPLACEMENT;
    const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    constexpr char32_t LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead takes the bits that are left above the 6 of each following byte. For 0x20AC that is
    // 0xE0 | 2, and the loop then adds 82 and AC.
    std::string bytes(1, static_cast<char>(LEADS[following] | point >> (6 * following)));
    for (int i = following - 1; i >= 0; --i) {
        bytes += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return bytes;
}

std::string fromCodePoints(std::u32string_view points) {
    std::string bytes;
    for (const char32_t point : points) {
        bytes += fromCodePoint(point);
    }
    return bytes;
}

int length(std::string_view source) {
    int units = 0;
    for (size_t offset = 0; offset < source.size();) {
        units += unitsOf(nextCodePoint(source, offset));
    }
    return units;
}

std::string cut(std::string_view source, int units) {
    return substr(source, 0, units);
}

std::string substr(std::string_view source, int start, int units) {
    // In 64 bits, because start plus the default of INT32_MAX units would overflow an int.
    const std::int64_t end = std::int64_t{start} + units;
    std::string piece;
    std::int64_t position = 0;
    for (size_t offset = 0; offset < source.size() && position < end;) {
        const size_t first = offset;
        const std::int64_t after = position + unitsOf(nextCodePoint(source, offset));
        // A surrogate pair cut by either edge is dropped but still moves the position. With a,
        // U+1F600 and b, start 2 and 2 units give just b. Malformed bytes are copied as they
        // stand.
        if (position >= start && after <= end) {
            piece += source.substr(first, offset - first);
        }
        position = after;
    }
    return piece;
}

int compare(std::string_view left, std::string_view right) {
    size_t inLeft = 0;
    size_t inRight = 0;
    while (inLeft < left.size() && inRight < right.size()) {
        const char32_t leftRank = utf16Rank(nextCodePoint(left, inLeft));
        const char32_t rightRank = utf16Rank(nextCodePoint(right, inRight));
        if (leftRank != rightRank) {
            return leftRank < rightRank ? -1 : 1;
        }
    }
    // At most one side has text left here. The longer one sorts last: "ab" against "a" gives 1 -
    // 0.
    return (inLeft < left.size()) - (inRight < right.size());
}

std::string toLower(std::string_view source) {
    // Goes through code points, so malformed bytes come back as an encoded U+FFFD and the result
    // can have more bytes than the source.
    std::u32string points = codePoints(source);
    std::ranges::transform(points, points.begin(), lowered);
    return fromCodePoints(points);
}

double parseNumber(std::string_view source) {
    constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();
    source = trim(source);
    if (source.empty()) {
        return 0;
    }
    const double sign = takeSign(source);
    const char* end = source.data() + source.size();
    if (source.starts_with("0x") || source.starts_with("0X")) {
        std::uint64_t whole = 0;
        // from_chars knows no "0x" prefix, so it is skipped by hand. A bare "0x" and a value
        // beyond 64 bits both report an error and give NaN.
        const auto [stop, error] = std::from_chars(source.data() + 2, end, whole, 16);
        return stop == end && error == std::errc() ? sign * static_cast<double>(whole) : NO_NUMBER;
    }
    // from_chars would itself accept "inf", "nan" and a minus, so this check turns away such words
    // and a second sign, as in "--5". A lone sign is no number either.
    if (source.empty() || !(isDigit(source[0]) || source[0] == '.')) {
        return NO_NUMBER;
    }
    double number = 0;
    const auto [stop, error] = std::from_chars(source.data(), end, number);
    // Unread characters or a number out of range give NaN: "12a" and "1e999" both do.
    return stop == end && error == std::errc() ? sign * number : NO_NUMBER;
}

int leadingInt(std::string_view source) {
    source = trim(source);
    const bool negative = takeSign(source) < 0;
    std::uint32_t whole = 0;
    for (size_t i = 0; i < source.size() && isDigit(source[i]); ++i) {
        // Unsigned arithmetic wraps without undefined behaviour: "4294967297" gives 1.
        whole = whole * 10 + (source[i] - '0');
    }
    return static_cast<int>(negative ? 0 - whole : whole);
}

std::string fromNumber(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    // Also catches negative zero, which would otherwise be written with its sign.
    if (number == 0) {
        return "0";
    }
    // Within these bounds the fixed form needs at most 21 digits before the point, or a few zeros
    // after it, so 40 characters suffice. 1e21 becomes "1e+21".
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char digits[40];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits, std::to_chars(digits, std::end(digits), number, format).ptr};
}

std::string zeroPad(std::int64_t number, int digits) {
    std::string written = std::to_string(number);
    const int signs = number < 0 ? 1 : 0;
    // The zeros go behind the minus, which does not count as a digit: -5 with 3 digits gives
    // "-005". The max keeps a number that is already long enough from asking for a negative count.
    written.insert(signs, std::max(0, digits + signs - static_cast<int>(written.size())), '0');
    return written;
}

std::vector<std::string> split(std::string_view source, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 each time and the loop below would never end. Here an
    // empty text gives no pieces at all.
    if (separator.empty()) {
        for (const char32_t point : codePoints(source)) {
            pieces.push_back(fromCodePoint(point));
        }
        return pieces;
    }
    for (size_t found = source.find(separator); found != source.npos; found = source.find(separator)) {
        pieces.emplace_back(source.substr(0, found));
        source.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(source);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        joined.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return joined;
}

std::string replaceAll(std::string_view source, std::string_view what, std::string_view with) {
    // Text that was put in is not searched again, and an empty `what` puts `with` between the
    // characters.
    return join(split(source, what), with);
}

std::string_view trim(std::string_view source) {
    source.remove_prefix(std::min(source.find_first_not_of(BLANKS), source.size()));
    // In a blank text nothing is found, and npos + 1 wraps to 0, which gives an empty view.
    return source.substr(0, source.find_last_not_of(BLANKS) + 1);
}

std::string percentEncode(std::string_view source) {
    constexpr std::string_view UNESCAPED_MARKS = "-_.!~*'()";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : source) {
        const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (letter || isDigit(byte) || UNESCAPED_MARKS.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The masks matter because a char may be negative: the byte E2 still gives the digits
            // E and 2.
            encoded += {'%', HEX_DIGITS[byte >> 4 & 0xF], HEX_DIGITS[byte & 0xF]};
        }
    }
    return encoded;
}

} // namespace text

} // namespace platform
