#pragma once

#include "bake/Bitmap.h"
#include "bake/pictures/NameList.h"

#include <map>

namespace bake {

/// One look of one picture, ready to be drawn.
struct Picture {
    std::string name;
    std::string sheet;
    /// The table that describes it.
    Path file;
    /// A document that needs no shared file any more.
    std::string svg;
    /// Stands for the drawing before the filter; the looks that are derived from one drawing share it.
    Key drawing;
    std::string filter;
};

/// All pictures: the names of the lists, matched with the entries of the tables in art/sheets.
class Catalog {
public:
    /// Fails for a name without an entry, and for an entry without a name.
    Catalog(const Bakery& bakery, const std::vector<ListedName>& names);

    const std::map<std::string, Picture>& get_pictures() const { return pictures; }

    /// The drawing before its filter.
    Bitmap draw(const Picture& picture) const;

private:
    const Picture& named(const std::string& name) const;
    Key keyOf(const Picture& picture, int depth) const;

    std::map<std::string, Picture> pictures;
};

/// Runs `work`, and reports what it throws as a fault of that entry of that file.
template <class Work>
auto blaming(const Path& file, std::string_view entry, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw ContentError(file, entry, error.what());
    }
}

} // namespace bake
