#pragma once

#include "bake/Bakery.h"
#include "platform/base/Value.h"

#include <climits>

namespace bake::master {

/// A place in a TOML file. Whatever is missing there, or of the wrong kind, fails the bake with the file and the place.
class Entry {
public:
    static Entry read(const Path& file);

    Entry operator[](std::string_view key) const;
    bool exists() const { return !value.isAbsent(); }

    int number(int least = 0, int most = INT_MAX) const;
    /// 0 when it is left out.
    int optionalNumber(int most = INT_MAX) const { return exists() ? number(0, most) : 0; }
    double seconds() const;
    /// False when it is left out.
    bool flag() const;
    std::string text() const;
    /// A text of at most so many lines of so many full-width characters.
    std::string lines(size_t count, int width) const;
    /// The place of its text among `choices`.
    int choice(std::initializer_list<std::string_view> choices) const;

    /// A list's elements. One that is left out has none.
    std::vector<Entry> elements(size_t least = 0, size_t most = SIZE_MAX) const;
    /// A table's members, whose keys are numbers.
    std::vector<std::pair<int, Entry>> numbered() const;

    [[noreturn]] void fail(std::string_view reason) const;

private:
    Entry(Path sourceFile, std::string sourcePlace, platform::Value content);

    Path file;
    std::string place;
    platform::Value value;
};

} // namespace bake::master
