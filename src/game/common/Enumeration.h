#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

/// A value's place in the declared order of its enumeration.
template <class Enumeration>
constexpr int indexOf(Enumeration value) {
    return static_cast<int>(value);
}

namespace enumeration {

constexpr int MOST_VALUES = 40;

/// The compiler spells the template argument out in the function's own name: "... VALUE = game::ModeType::HOME]".
template <auto VALUE>
constexpr auto spelling() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.rfind(':') + 1;
    return signature.substr(start, signature.size() - start - 1);
}

template <class Enumeration, int... INDEXES>
constexpr std::array<std::string_view, MOST_VALUES> spellings(std::integer_sequence<int, INDEXES...>) {
    return {spelling<static_cast<Enumeration>(INDEXES)>()...};
}

} // namespace enumeration

/// A value's text form: its own name.
template <class Enumeration>
std::string_view tagOf(Enumeration value) {
    static constexpr auto TAGS =
        enumeration::spellings<Enumeration>(std::make_integer_sequence<int, enumeration::MOST_VALUES>());
    return TAGS.at(indexOf(value));
}

/// The value of that name; none when the enumeration has no such value.
template <class Enumeration>
std::optional<Enumeration> fromTag(std::string_view tag) {
    for (int index = 0; index < enumeration::MOST_VALUES; ++index) {
        if (const auto value = static_cast<Enumeration>(index); tagOf(value) == tag) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace game
