/*
 * Wraps parsed TOML in entries that remember their file and their place in it, so that a failed
 * check can say where the content is wrong. read() converts the whole file into a Value tree,
 * operator[] and elements() step down into it and extend the place, and the typed readers check a
 * value just before they return it. Stepping down to a key checks nothing by itself; a reader or
 * exists() has to do that.
 */
#include "bake/master/Entry.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <toml++/toml.h>

namespace bake::master {

using platform::Value;

namespace {

// Converts tables and arrays recursively. Dates and times have no counterpart here and become
// null, which the typed readers then refuse.
Value toValue(const toml::node& node) {
    if (const auto* table = node.as_table()) {
        Value record = Value::record();
        for (const auto& [key, member] : *table) {
            record.set(key.str(), toValue(member));
        }
        return record;
    }
    if (const auto* array = node.as_array()) {
        return Value::listOf(*array, toValue);
    }
    if (node.is_string()) {
        return node.ref<std::string>();
    }
    if (node.is_boolean()) {
        return node.ref<bool>();
    }
    if (node.is_integer()) {
        return node.ref<std::int64_t>();
    }
    return node.is_floating_point() ? Value(node.ref<double>()) : Value(nullptr);
}

// Counts an ASCII character as one half and any other as two, so "aあ" is 3.
int halfWidths(std::string_view line) {
    int width = 0;
    for (const char32_t point : platform::text::codePoints(line)) {
        width += point < 0x80 ? 1 : 2;
    }
    return width;
}

} // namespace

Entry::Entry(Path sourceFile, std::string sourcePlace, Value content)
    : file(std::move(sourceFile)), place(std::move(sourcePlace)), value(std::move(content)) {}

Entry Entry::read(const Path& file) {
    try {
        return {file, "", toValue(toml::parse(readFile(file)))};
    } catch (const toml::parse_error& error) {
        // A syntax error has no key path yet, so its line number takes the role of the place.
        throw ContentError(file, "line " + std::to_string(error.source().begin.line), error.description());
    }
}

Entry Entry::operator[](std::string_view key) const {
    // The root's place is empty and gets no dot: "start" and then "name" give "start.name".
    return {file, (place.empty() ? place : place + ".") + std::string(key), value[key]};
}

int Entry::number(int least, int most) const {
    // A float is refused even if it is whole, such as 3.0.
    if (value.get_kind() != Value::Kind::Int || value.toInt() < least || value.toInt() > most) {
        fail("must be a whole number from " + std::to_string(least) +
             (most == INT_MAX ? " on" : " to " + std::to_string(most)));
    }
    return value.toInt();
}

double Entry::seconds() const {
    // The negated comparison also refuses NaN, for which every comparison is false.
    if (!value.isNumber() || !(value.toNumber() > 0)) {
        fail("must be a number above 0");
    }
    return value.toNumber();
}

bool Entry::flag() const {
    if (exists() && !value.isBool()) {
        fail("must be true or false");
    }
    return value.toBool();
}

std::string Entry::text() const {
    // An empty text counts as a missing one, so callers never get "".
    if (!value.isText() || value.view().empty()) {
        fail("must be a text");
    }
    return value.toText();
}

std::string Entry::lines(size_t count, int width) const {
    const std::vector<std::string> pieces = platform::text::split(text(), "\n");
    if (pieces.size() > count) {
        fail("has more than " + std::to_string(count) + " lines");
    }
    for (const std::string& line : pieces) {
        // The width is given in full-width characters: 5 allows ten halves, which is five kana or
        // ten ASCII letters.
        if (halfWidths(line) > 2 * width) {
            fail("\"" + line + "\" is wider than " + std::to_string(width) + " characters");
        }
    }
    return text();
}

int Entry::choice(std::initializer_list<std::string_view> choices) const {
    // The match must be exact. Callers store the index, so the order of their choices is part of
    // the baked data.
    const auto* chosen = std::ranges::find(choices, text());
    if (chosen == choices.end()) {
        fail("must be one of " + platform::text::join({choices.begin(), choices.end()}, ", "));
    }
    return static_cast<int>(chosen - choices.begin());
}

std::vector<Entry> Entry::elements(size_t least, size_t most) const {
    if (exists() && !value.isList()) {
        fail("must be a list");
    }
    if (value.items().size() < least) {
        fail("must have at least " + std::to_string(least) + " entries");
    }
    if (value.items().size() > most) {
        fail("must have at most " + std::to_string(most) + " entries");
    }
    std::vector<Entry> entries;
    for (const Value& element : value.items()) {
        // An author finds an entry by its name or id more easily than by counting.
        std::string label = std::to_string(entries.size());
        // The last key that is present wins, so a name replaces an id. Without any of them the
        // label is the index, counted from 0.
        for (const char* key : {"id", "name", "makes"}) {
            if (element.has(key)) {
                label = element[key].toText();
            }
        }
        entries.push_back({file, place + "[" + label + "]", element});
    }
    return entries;
}

std::vector<std::pair<int, Entry>> Entry::numbered() const {
    if (!value.isRecord()) {
        fail("must be a table");
    }
    std::vector<std::pair<int, Entry>> entries;
    for (const Value::Member& member : value.members()) {
        const int id = platform::text::leadingInt(member.key);
        // Converting the number back catches keys such as "007" or "3a", whose leading digits
        // alone would pass.
        if (std::to_string(id) != member.key) {
            (*this)[member.key].fail("is not a number");
        }
        entries.emplace_back(id, (*this)[member.key]);
    }
    return entries;
}

void Entry::fail(std::string_view reason) const {
    // It never returns, so the readers can use a value after their checks without an else branch.
    throw ContentError(file, place, reason);
}

} // namespace bake::master
