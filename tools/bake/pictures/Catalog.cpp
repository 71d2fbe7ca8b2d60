/*
 * Turns the tables of art/sheets and the item list into finished SVG documents, one for each
 * listed name. readEntries flattens the nested groups into entries; the constructor matches them
 * with the names, picks the values for the look, fills the template and stores a Picture. Once all
 * pictures are stored, a second pass computes their keys, since a drawing may refer to other
 * pictures by name. draw later paints a stored document and fetches the pictures inside it the
 * same way.
 */
#include "bake/pictures/Catalog.h"

#include "bake/pictures/Look.h"
#include "bake/pictures/Painter.h"
#include "bake/pictures/SymbolLibrary.h"
#include "bake/pictures/Table.h"
#include "bake/pictures/Template.h"

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

constexpr int FIRST_ITEM = 10000;
// Ids above this belong to symbols; 11900 itself still counts as an item.
constexpr int FIRST_SYMBOL = 11900;
/// Pictures that show other pictures deeper than this are taken to show themselves.
constexpr int MAX_NESTING = 8;

/// A row of a table, with what it inherits from its group.
struct Entry {
    Path file;
    std::string sheet;
    toml::table values;
    bool isUsed = false;
};

using Entries = std::map<std::string, Entry>;

// Values of `over` win. The keys `pictures` and `group` hold the structure of a table and are left
// out, so that no row or inner group inherits them.
toml::table overlaid(toml::table values, const toml::table& over) {
    for (const auto& [key, value] : over) {
        if (key != "pictures" && key != "group") {
            values.insert_or_assign(key, value);
        }
    }
    return values;
}

void addEntry(Entries& entries, const std::string& name, Entry entry) {
    // Copied before the move, because `entry` may be empty by the time the error is thrown.
    const Path file = entry.file;
    if (!entries.emplace(name, std::move(entry)).second) {
        throw ContentError(file, name, "the picture is described twice");
    }
}

// Walks a group and its inner groups, passing the values downwards so that the innermost one wins.
// The sheet is taken from the group's values, or else from the file's name; a `sheet` in a single
// row does not move that row to another sheet.
void addGroup(Entries& entries, const Path& file, const toml::table& group, const toml::table& inherited) {
    const toml::table shared = overlaid(inherited, group);
    const std::string sheet = shared["sheet"].value_or(file.stem().string());
    if (const toml::table* rows = group["pictures"].as_table()) {
        for (const auto& [key, row] : *rows) {
            // A row that is not a table is short for a table with just a `text`.
            toml::table values = overlaid(shared, row.is_table() ? *row.as_table() : toml::table{{"text", row}});
            for (const auto& [name, number] : expandRange(std::string(key.str()))) {
                // Set anew for each name of the range, and in place of an `n` that the row or its
                // group may have.
                values.insert_or_assign("n", number);
                addEntry(entries, name, {file, sheet, values});
            }
        }
    }
    if (const toml::array* groups = group["group"].as_array(); groups != nullptr && groups->is_array_of_tables()) {
        for (const toml::node& inner : *groups) {
            addGroup(entries, file, *inner.as_table(), shared);
        }
    }
}

/// An item's icon is described where the item is, unless a table has a drawing for it.
void addItems(Entries& entries, const Path& file) {
    const toml::table master = readTable(file);
    for (size_t index = 0; const toml::table* item = master["item"][index].as_table(); ++index) {
        const int id = (*item)["id"].value_or(0);
        const bool isSymbol = id > FIRST_SYMBOL;
        // Adding 1000 and dropping the first digit pads offsets below 1000 to three digits: item
        // 10007 gives 1007 and so ItemIcon007, symbol 11901 gives 1001 and so SymbolIcon001.
        const std::string number = std::to_string(1000 + id - (isSymbol ? FIRST_SYMBOL : FIRST_ITEM)).substr(1);
        const toml::table look{
            {"svg", isSymbol ? "templates/symbol.svg" : "templates/item.svg"}, {"w", 100}, {"h", 100}};
        // emplace keeps an entry that is already there, which is how a drawing from a table takes
        // precedence. The look is laid over the item, so its `svg`, `w` and `h` win over keys of
        // the same name.
        entries.emplace((isSymbol ? "SymbolIcon" : "ItemIcon") + number, Entry{file, "item", overlaid(*item, look)});
    }
}

Entries readEntries(const Bakery& bakery) {
    Entries entries;
    for (const Path& file : std::filesystem::directory_iterator(bakery.source("art/sheets"))) {
        if (file.extension() == ".toml") {
            addGroup(entries, file, readTable(file), {});
        }
    }
    // Has to come after the tables: an icon entered first would make addEntry report the table's
    // own drawing as a duplicate.
    addItems(entries, bakery.source("master/items.toml"));
    return entries;
}

/// The letter of the look that a name ends in, or 0.
char lookOf(std::string_view name) {
    // Case does not matter: both Button_d and Button_D give 'd'. Button_x gives 0, and so does a
    // bare _d, which would leave no base name.
    const char letter = static_cast<char>(std::tolower(name.back()));
    const bool isLook = name.size() > 2 && name[name.size() - 2] == '_';
    return isLook && std::string_view("nodhm").find(letter) != std::string_view::npos ? letter : '\0';
}

/// An entry's values for one of its looks: `_d = "filter"` picks the filter, `_d = { ... }` draws the look anew.
toml::table valuesForLook(toml::table values, char look) {
    const auto own = values[std::string{'_', look}];
    if (own.is_table()) {
        return overlaid(values, *own.as_table());
    }
    // A look without a value of its own falls back to the usual filter for its letter.
    values.insert_or_assign("filter", own.value_or(std::string(usualFilter(look))));
    return values;
}

// Numbers go through a stream, which writes 12.0 as 12 and 0.5 as 0.5, but keeps just six
// significant digits. Values that are neither number nor string are dropped, and `draw` is left
// out because it is the template itself.
Parameters parametersOf(const toml::table& values) {
    Parameters parameters;
    for (const auto& [key, value] : values) {
        if (value.is_number()) {
            parameters.emplace(key.str(), (std::ostringstream() << value.value_or(0.0)).str());
        } else if (value.is_string() && key != "draw") {
            parameters.emplace(key.str(), value.as_string()->get());
        }
    }
    return parameters;
}

// Takes the first source there is: the body in `draw`, the file named by `svg`, or the picture's
// own file. The size in the wrapper stays a placeholder that fillTemplate fills in later.
std::string templateOf(const Bakery& bakery, const toml::table& values, const std::string& ownFile) {
    if (const auto body = values["draw"].value<std::string>()) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{h}}">)" + *body + "</svg>";
    }
    return readFile(bakery.source("art") / values["svg"].value_or(ownFile));
}

} // namespace

Catalog::Catalog(const Bakery& bakery, const std::vector<ListedName>& names) {
    const SymbolLibrary symbols({bakery.source("art/shared"), bakery.source("art/cast")});
    Entries entries = readEntries(bakery);
    for (const ListedName& listed : names) {
        const auto& [name, sheet] = listed;
        // An entry with the full name goes first, so a picture whose name merely ends like a look
        // can still have a row of its own.
        const char look = entries.contains(name) ? '\0' : lookOf(name);
        const std::string base = look == '\0' ? name : name.substr(0, name.size() - 2);
        const auto found = entries.find(base);
        if (found == entries.end() || found->second.sheet != sheet) {
            throw ContentError(bakery.source("art/sheets"), name, "no table of sheet " + sheet + " has this picture");
        }
        Entry& entry = found->second;
        // One listed look is enough to count the entry as used.
        entry.isUsed = true;

        const toml::table values = look == '\0' ? entry.values : valuesForLook(entry.values, look);
        std::string svg = blaming(entry.file, name, [&] {
            const std::string text = templateOf(bakery, values, entry.sheet + '/' + base + ".svg");
            return symbols.complete(fillTemplate(text, parametersOf(values)));
        });
        Picture picture{name, sheet, entry.file, std::move(svg), {}, values["filter"].value_or("same")};
        if (!pictures.emplace(name, std::move(picture)).second) {
            throw ContentError(bakery.source("art/names.txt"), name, "the name is listed twice");
        }
    }
    for (const auto& [name, entry] : entries) {
        if (!entry.isUsed) {
            throw ContentError(entry.file, name, "neither names.txt nor extras.txt lists this picture");
        }
    }
    const Key code = bakery.codeKey("pictures");
    // Runs after the map is complete, because keyOf looks up the pictures shown inside by name.
    // The filter of the picture itself stays out of the key.
    for (auto& named : pictures) {
        Picture& picture = named.second;
        picture.drawing = blaming(picture.file, picture.name, [&] { return keyOf(picture, 0).add(code); });
    }
}

// Pictures shown inside get their filter here, while the filter of the outer picture is left to
// the caller. The recursion has no depth check of its own and relies on keyOf having run for all
// pictures in the constructor.
Bitmap Catalog::draw(const Picture& picture) const {
    return paint(picture.svg, picture.file, [this](const std::string& name) {
        const Picture& shown = named(name);
        return filtered(draw(shown), shown.filter);
    });
}

const Picture& Catalog::named(const std::string& name) const {
    const auto found = pictures.find(name);
    if (found == pictures.end()) {
        throw std::runtime_error("there is no picture " + name);
    }
    return found->second;
}

// Adds the keys and filters of the pictures shown inside, so a change deep down reaches the keys
// of all that show it. The outermost picture has depth 0: a chain of nine passes, and a tenth at
// depth 9 throws, which also ends a cycle.
Key Catalog::keyOf(const Picture& picture, int depth) const {
    if (depth > MAX_NESTING) {
        throw std::runtime_error("the picture " + picture.name + " shows itself");
    }
    Key key = Key().add(picture.svg);
    for (const std::string& name : textsAfter(picture.svg, " name=\"")) {
        key.add(keyOf(named(name), depth + 1)).add(named(name).filter);
    }
    return key;
}

} // namespace bake
