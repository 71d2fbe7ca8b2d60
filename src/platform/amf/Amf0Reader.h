#pragma once

#include "platform/amf/Amf3Reader.h"

namespace platform::amf {

/// Reads the value of one header or message: AMF0, which may switch to AMF3 for any value inside it.
class Amf0Reader {
public:
    explicit Amf0Reader(Input& source) : input(source), objects(source), amf3(source, nullptr) {}

    Value read();

private:
    Value readBytes(Value::Kind kind, size_t size);
    Value readRecord();
    Value readTypedRecord();
    Value readStrictArray();
    Value readEcmaArray();

    Input& input;
    ObjectTable objects;
    Amf3Reader amf3;
};

} // namespace platform::amf
