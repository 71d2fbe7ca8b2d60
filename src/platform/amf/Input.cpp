#include "platform/amf/Input.h"

namespace platform::amf {

void Input::fail(const char* reason) {
    throw Error(reason);
}

void Input::expectEnd() const {
    if (!rest.empty()) {
        fail("Bytes follow the end of the AMF data.");
    }
}

Value ObjectTable::recall(size_t place) {
    if (place >= entries.size()) {
        Input::fail("The AMF data refers to an object that is not there.");
    }
    const Entry& entry = entries[place];
    if (entry.openAt != FINISHED) {
        return Value::cycle(input.depth - entry.openAt);
    }
    input.charge(entry.weight);
    input.reach(input.depth + entry.height);
    return entry.value;
}

} // namespace platform::amf
