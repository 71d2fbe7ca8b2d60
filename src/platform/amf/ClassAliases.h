#pragma once

#include <set>
#include <string>
#include <string_view>

namespace platform::amf {

/// The class names that a reader knows. Adding one twice changes nothing.
class ClassAliases {
public:
    void add(std::string_view alias) { known.emplace(alias); }
    /// Adds a class that writes itself as one value. Only a class knows where its own writing ends, so an
    /// externalizable object of any other class is an error.
    void addExternal(std::string_view alias) {
        add(alias);
        external.emplace(alias);
    }

    bool has(std::string_view alias) const { return known.contains(alias); }
    bool hasExternal(std::string_view alias) const { return external.contains(alias); }

private:
    std::set<std::string, std::less<>> known;
    std::set<std::string, std::less<>> external;
};

} // namespace platform::amf
