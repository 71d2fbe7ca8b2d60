#pragma once

#include "platform/base/Value.h"

namespace platform::json {

/// Keeps the order of members. Gives the absent value for a text that is no JSON or is nested too deeply.
Value parse(std::string_view source);

/// Compact JSON. Absent members are left out, and what JSON has no form for is written as its nearest or as null.
std::string write(const Value& value);

} // namespace platform::json
