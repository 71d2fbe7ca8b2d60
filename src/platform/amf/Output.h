#pragma once

#include "platform/amf/Amf.h"

#include <bit>

namespace platform::amf {

/// Collects big-endian bytes.
struct Output {
    template <class Byte>
    void u8(Byte byte) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    void u16(size_t number) { whole(number, 2); }
    void u32(size_t number) { whole(number, 4); }
    void f64(double number) { whole(std::bit_cast<std::uint64_t>(number), 8); }
    void append(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    /// A text after its length in 16 bits.
    void shortText(std::string_view text) {
        u16(text.size());
        append(text);
    }

    Bytes bytes;

private:
    void whole(std::uint64_t number, int size) {
        if (size < 8 && number >> (8 * size) != 0) {
            throw Error("A length is too large for AMF.");
        }
        for (int i = size - 1; i >= 0; --i) {
            u8(number >> (8 * i));
        }
    }
};

} // namespace platform::amf
