#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform::amf {

/// The class names that a reader knows. Adding one twice changes nothing. An empty one is made without running code,
/// so that one may stand in static storage.
class ClassAliases {
public:
    void add(std::string_view alias) { insert(known, alias); }
    /// Adds a class that writes itself as one value. Only a class knows where its own writing ends, so an
    /// externalizable object of any other class is an error.
    void addExternal(std::string_view alias) {
        add(alias);
        insert(external, alias);
    }

    bool has(std::string_view alias) const { return std::ranges::binary_search(known, alias, std::less<>()); }
    bool hasExternal(std::string_view alias) const {
        return std::ranges::binary_search(external, alias, std::less<>());
    }

private:
    /// Kept in order, for the search.
    static void insert(std::vector<std::string>& names, std::string_view alias) {
        const auto place = std::ranges::lower_bound(names, alias, std::less<>());
        if (place == names.end() || *place != alias) {
            names.emplace(place, alias);
        }
    }

    std::vector<std::string> known;
    std::vector<std::string> external;
};

} // namespace platform::amf
