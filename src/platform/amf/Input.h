#pragma once

#include "platform/amf/Amf.h"

#include <algorithm>
#include <bit>

namespace platform::amf {

/// Big-endian bytes from outside, with the limits that keep hostile ones harmless.
///
/// A few bytes of references can describe an enormous tree, so the limits apply to the value as it would be with
/// every reference written out. Whoever walks, compares or frees a decoded value can therefore simply recurse.
class Input {
public:
    static constexpr int MAX_DEPTH = 200;
    /// Roughly in bytes of memory.
    static constexpr size_t MAX_WEIGHT = size_t{128} << 20;

    explicit Input(ByteView bytes) : rest(bytes) {}

    [[noreturn]] static void fail(const char* reason);

    std::string_view take(size_t count) {
        expect(count);
        const std::string_view taken = asText(rest.first(count));
        rest = rest.subspan(count);
        return taken;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    std::uint16_t u16() { return whole<std::uint16_t>(); }
    std::uint32_t u32() { return whole<std::uint32_t>(); }
    double f64() { return std::bit_cast<double>(whole<std::uint64_t>()); }
    /// A text after its length in 16 bits.
    std::string_view shortText() { return take(u16()); }
    void expectEnd() const;

    /// Makes room for `count` elements, after checking that the input can hold them.
    template <class Element>
    void reserve(std::vector<Element>& elements, size_t count) {
        expect(count);
        charge(count * sizeof(Element));
        elements.reserve(count);
    }
    void charge(size_t added) {
        weight += added;
        if (weight > MAX_WEIGHT) {
            fail("The AMF data is too large.");
        }
    }

private:
    friend class ObjectTable;

    void expect(size_t count) const {
        if (count > rest.size()) {
            fail("The AMF data is cut off.");
        }
    }
    template <class Whole>
    Whole whole() {
        Whole number = 0;
        for (const char byte : take(sizeof(Whole))) {
            number = static_cast<Whole>(number << 8 | static_cast<std::uint8_t>(byte));
        }
        return number;
    }
    void reach(int level) {
        if (level > MAX_DEPTH) {
            fail("The AMF data is nested too deeply.");
        }
        deepest = std::max(deepest, level);
    }

    ByteView rest;
    size_t weight = 0;
    int depth = 0;
    /// The deepest level reached inside the innermost open value.
    int deepest = 0;
};

/// The values that later bytes may refer to.
class ObjectTable {
public:
    explicit ObjectTable(Input& source) : input(source) {}

    /// Gives the next place to the value that `read` makes.
    template <class Read>
    Value enter(Read read) {
        const size_t place = entries.size();
        const size_t weightBefore = input.weight;
        const int deepestBefore = std::exchange(input.deepest, 0);
        entries.push_back({.openAt = input.depth});
        input.charge(OWN_WEIGHT);
        input.reach(++input.depth);

        Value value = read();

        --input.depth;
        entries[place] = {value, input.weight - weightBefore, input.deepest - input.depth, FINISHED};
        input.reach(deepestBefore);
        return value;
    }

    /// An earlier value, or a cycle mark for one that is still being read.
    Value recall(size_t place);

private:
    static constexpr size_t OWN_WEIGHT = 96;
    static constexpr int FINISHED = -1;

    struct Entry {
        Value value;
        size_t weight = 0;
        int height = 0;
        int openAt = FINISHED;
    };

    Input& input;
    std::vector<Entry> entries;
};

} // namespace platform::amf
