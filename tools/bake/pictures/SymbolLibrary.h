#pragma once

#include "bake/Bakery.h"

#include <map>
#include <vector>

namespace bake {

/// The gradients, filters and symbols that any picture may refer to by `#id`.
class SymbolLibrary {
public:
    /// Takes the top-level elements, and those in <defs>, of all SVG files in the folders.
    explicit SymbolLibrary(const std::vector<Path>& folders);

    /// The document with just the definitions that it uses, so that it changes only when one of those does.
    /// Throws for an id that is defined nowhere, or in two shared files.
    std::string complete(std::string svg) const;

private:
    std::multimap<std::string, std::string> definitions;
};

/// Every text that stands between `before` and the next quote or closing bracket.
std::vector<std::string> textsAfter(std::string_view svg, std::string_view before);

} // namespace bake
