/*
 * Reads lists of picture names, in which words are sorted under [sheet] headings and may be short
 * for many names. A word is first completed to its closing bracket, then its number range is
 * expanded, and each resulting name is combined with each look in the brackets. The order of the
 * list is kept throughout.
 */
#include "bake/pictures/NameList.h"

#include <sstream>

namespace bake {

namespace {

void addEntry(std::vector<ListedName>& names, const std::string& entry, const std::string& sheet) {
    const size_t bracket = entry.find('[');
    std::vector<std::string> looks;
    if (bracket == std::string::npos) {
        // One empty look makes the loop below yield the bare name. An entry with brackets yields
        // only names with a look attached.
        looks.emplace_back();
    } else {
        std::istringstream words(entry.substr(bracket + 1, entry.size() - bracket - 2));
        for (std::string look; words >> look;) {
            looks.push_back(look);
        }
    }
    // "Icon01..02[_o _d]" gives Icon01_o, Icon01_d, Icon02_o and Icon02_d, in that order.
    for (const NumberedName& base : expandRange(entry.substr(0, bracket))) {
        for (const std::string& look : looks) {
            names.push_back({base.name + look, sheet});
        }
    }
}

} // namespace

std::vector<NumberedName> expandRange(const std::string& entry) {
    const size_t dots = entry.find("..");
    if (dots == std::string::npos) {
        return {{entry}};
    }
    // The digits after the dots set the width of both numbers, so the first must be padded to
    // match: Icon08..12, not Icon8..12. Here `digits` is 2, "08" is cut from just before the dots,
    // and the names run from Icon08 to Icon12. A first number above the last gives no names.
    const size_t digits = entry.size() - dots - 2;
    const int last = std::stoi(entry.substr(dots + 2));
    std::vector<NumberedName> names;
    for (int number = std::stoi(entry.substr(dots - digits, digits)); number <= last; ++number) {
        const std::string text = std::to_string(number);
        names.push_back({entry.substr(0, dots - digits) + std::string(digits - text.size(), '0') + text, number});
    }
    return names;
}

std::vector<ListedName> readNameList(const Path& file) {
    std::vector<ListedName> names;
    std::string sheet;
    std::istringstream text(readFile(file));
    for (std::string word; text >> word;) {
        std::string rest;
        if (word.starts_with('#')) {
            std::getline(text, rest);
        } else if (word.starts_with('[')) {
            sheet = word.substr(1, word.size() - 2);
        } else if (sheet.empty()) {
            throw ContentError(file, word, "it stands before the first sheet");
        } else if (word.find('[') != std::string::npos && !word.ends_with(']')) {
            // Looks are separated by spaces, so the stream has split the entry. The rest is read
            // up to the bracket, which getline swallows and the next line puts back.
            std::getline(text, rest, ']');
            addEntry(names, word + rest + ']', sheet);
        } else {
            addEntry(names, word, sheet);
        }
    }
    return names;
}

} // namespace bake
