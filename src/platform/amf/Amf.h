#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Value.h"

#include <stdexcept>

/// Action Message Format, version 3.
namespace platform::amf {

class ClassAliases;

/// Input that is cut off, malformed, badly referenced, too deep or too large; or a value that AMF cannot carry.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads exactly one value. With `aliases`, an object of a class that is not among them comes back untyped;
/// without, every object keeps its class name.
Value decode(ByteView bytes, const ClassAliases* aliases = nullptr);

/// A record with a class name is written as a typed object, any other as an anonymous one.
Bytes encode(const Value& value);

} // namespace platform::amf
