#pragma once

#include "platform/amf/Amf3Writer.h"

namespace platform::amf {

/// Writes the value of one header or message, which always begins as AMF0.
class Amf0Writer {
public:
    explicit Amf0Writer(Output& target) : output(target), amf3(target) {}

    /// Plain values and anonymous records as AMF0; everything else as AMF3.
    void write(const Value& value);
    void writeAsAmf3(const Value& value);
    void writeArguments(const Value& arguments);

private:
    void writeRecord(const Value& record);

    Output& output;
    Amf3Writer amf3;
};

} // namespace platform::amf
