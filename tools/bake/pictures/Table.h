#pragma once

#include "bake/Bakery.h"

#include <toml++/toml.h>

namespace bake {

/// A TOML file; a syntax error is reported with its line.
inline toml::table readTable(const Path& file) {
    try {
        return toml::parse(readFile(file));
    } catch (const toml::parse_error& error) {
        throw ContentError(file, "line " + std::to_string(error.source().begin.line), error.description());
    }
}

} // namespace bake
