/*
 * Runs the AMF3 reader or writer over one whole buffer.
 */
#include "platform/amf/Amf.h"

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"

namespace platform::amf {

Value decode(ByteView bytes, const ClassAliases* aliases) {
    Input input(bytes);
    Value value = Amf3Reader(input, aliases).read();
    // Has to follow the read: only then are leftover bytes known to be surplus.
    input.expectEnd();
    return value;
}

Bytes encode(const Value& value) {
    Output output;
    Amf3Writer(output).write(value);
    // A member is not moved implicitly on return.
    return std::move(output.bytes);
}

} // namespace platform::amf
