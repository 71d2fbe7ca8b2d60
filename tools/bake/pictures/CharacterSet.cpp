/*
 * Collects the characters that the bitmap fonts need and splits them into batches. The fixed
 * batches come from code ranges and the JIS table; then the sources of the game and its content
 * are scanned for characters that those batches lack. `known` carries the state between the two
 * steps, so it has to be filled before the scan. Characters of the JIS table without a glyph are
 * dropped silently, whereas one in a scanned text raises an error.
 */
#include "bake/pictures/CharacterSet.h"

#include "bake/Owned.h"
#include "bake/pictures/Lettering.h"
#include "platform/base/Text.h"

#include <glib.h>

#include <array>
#include <sstream>

namespace bake {

namespace {

/// Signs, full-width letters, hiragana and katakana; then the level 1 kanji.
constexpr std::array<std::pair<int, int>, 2> JIS_ROWS = {{{1, 5}, {16, 47}}};
constexpr int JIS_ROW_LENGTH = 94;

std::u32string range(char32_t first, char32_t last) {
    std::u32string characters;
    for (char32_t character = first; character <= last; ++character) {
        characters += character;
    }
    return characters;
}

// EUC-JP stores row and cell as two bytes, each raised by 0xA0: row 16, cell 1 becomes B0 A1, the
// first kanji of level 1. Cells without a character fail to convert and are skipped.
std::u32string jisRow(int row) {
    const auto converter = owned(g_iconv_open("UTF-8", "EUC-JP"), g_iconv_close);
    std::u32string characters;
    for (int cell = 1; cell <= JIS_ROW_LENGTH; ++cell) {
        const std::array code = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
        if (const auto utf8 =
                owned(g_convert_with_iconv(code.data(), 2, converter.get(), nullptr, nullptr, nullptr), g_free)) {
            characters += platform::text::codePoints(utf8.get());
        }
    }
    std::erase_if(characters, [](char32_t character) { return !hasGlyph(character); });
    return characters;
}

/// Comments and the emoji of the icons are never set in a bitmap font.
std::string_view shownPart(std::string_view line, bool isCode) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || line.substr(start).starts_with(isCode ? "//" : "#") ||
        line.starts_with("icon =")) {
        return {};
    }
    const size_t open = line.find('"');
    if (!isCode) {
        return line;
    }
    // Takes all from the first quote to just before the last, including any code between two
    // literals on the line. A line with a single quote yields nothing.
    return open == std::string_view::npos ? std::string_view() : line.substr(open, line.rfind('"') - open);
}

void addCharactersOf(const Path& file, std::set<char32_t>& known, std::set<char32_t>& added) {
    std::istringstream lines(readFile(file));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        for (const char32_t character : platform::text::codePoints(shownPart(line, file.extension() != ".toml"))) {
            const bool isIcon = character >= FIRST_ICON_CHARACTER && character <= LAST_ICON_CHARACTER;
            // The insert also marks the character as known, so a later occurrence in any file is
            // passed over.
            if (character < 0x80 || isIcon || !known.insert(character).second) {
                continue;
            }
            if (!hasGlyph(character)) {
                throw ContentError(file, "line " + std::to_string(number), "no font has " + describe(character));
            }
            added.insert(character);
        }
    }
}

} // namespace

std::vector<std::u32string> characterBatches(const Bakery& bakery) {
    // Input methods give the tilde and the minus as other code points than the JIS table does.
    std::vector<std::u32string> batches = {range(U' ', U'~') + range(0xFF61, 0xFF9F) + U"\uFF5E\uFF0D"};
    for (const auto& [first, last] : JIS_ROWS) {
        for (int row = first; row <= last; ++row) {
            batches.push_back(jisRow(row));
        }
    }
    std::set<char32_t> known;
    for (const std::u32string& batch : batches) {
        known.insert(batch.begin(), batch.end());
    }

    // The set is sorted, so the last batch does not depend on the order in which the folders are
    // read. New characters in a text change that batch alone and leave the others as they were.
    std::set<char32_t> added;
    for (const char* folder : {"content/master", "src/game", "src/server"}) {
        for (const Path& file : std::filesystem::recursive_directory_iterator(bakery.get_project() / folder)) {
            if (file.extension() == ".toml" || file.extension() == ".cpp" || file.extension() == ".h") {
                addCharactersOf(file, known, added);
            }
        }
    }
    // Appended even if it is empty.
    batches.emplace_back(added.begin(), added.end());
    return batches;
}

} // namespace bake
