#include "platform/amf/ClassAliases.h"
#include "platform/amf/Packet.h"

#include <cstdlib>

namespace {

using namespace platform;

/// What is accepted must be written to bytes that are accepted too, and that write back the same.
void checkValue(ByteView input) {
    amf::ClassAliases aliases;
    aliases.add("test.Item");
    aliases.addExternal("W");
    Value value;
    try {
        value = amf::decode(input, &aliases);
    } catch (const amf::Error&) {
        return;
    }
    const Bytes written = amf::encode(value);
    try {
        if (amf::encode(amf::decode(written, &aliases)) != written) {
            std::abort();
        }
    } catch (const amf::Error& error) {
        // Our way of writing may weigh a little more than the input's, and so cross the limit.
        if (std::string_view(error.what()).find("too large") == std::string_view::npos) {
            throw;
        }
    }
}

void checkPacket(ByteView input) {
    amf::Packet packet;
    try {
        packet = amf::Packet::decode(input);
    } catch (const amf::Error&) {
        return;
    }
    packet.encode();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    checkValue({data, size});
    checkPacket({data, size});
    return 0;
}
