#pragma once

#include "platform/base/Text.h"
#include "platform/base/Value.h"

#include <map>
#include <optional>
#include <ranges>

/// Plain structs to and from `Value`, by one list of their fields. A struct gives that list as a function in its own
/// namespace:
///
///     void describe(fields::Of<Amount> auto& amount, auto field) {
///         field("id", amount.id);
///         field("count", amount.count);
///     }
namespace server::fields {

/// `Struct`, constant or not.
template <class Actual, class Struct>
concept Of = std::same_as<std::remove_const_t<Actual>, Struct>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
platform::Value write(const T& source) {
    using platform::Value;
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return source;
    } else if constexpr (Optional<T>) {
        return source ? write(*source) : Value();
    } else if constexpr (Map<T>) {
        Value record = Value::record();
        for (const auto& [key, element] : source) {
            record.set(std::to_string(key), write(element));
        }
        return record;
    } else if constexpr (std::ranges::range<T>) {
        return Value::listOf(source, [](const auto& element) { return write(element); });
    } else {
        Value record = Value::record();
        describe(source, [&](const char* name, const auto& field) { record.set(name, write(field)); });
        return record;
    }
}

/// A field that `source` lacks keeps its default, so that states saved before the field was added still load.
template <class T>
void read(const platform::Value& source, T& target) {
    if (source.isNone()) {
        return;
    }
    if constexpr (std::same_as<T, bool>) {
        target = source.toBool();
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(source.toInt());
    } else if constexpr (std::is_arithmetic_v<T>) {
        target = static_cast<T>(source.toNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        target = source.toText();
    } else if constexpr (Optional<T>) {
        read(source, target.emplace());
    } else if constexpr (Map<T>) {
        for (const auto& [key, element] : source.members()) {
            read(element, target[platform::text::leadingInt(key)]);
        }
    } else if constexpr (std::ranges::range<T>) {
        for (const platform::Value& item : source.items()) {
            typename T::value_type element{};
            read(item, element);
            target.insert(target.end(), std::move(element));
        }
    } else {
        describe(target, [&](const char* name, auto& field) { read(source[name], field); });
    }
}

} // namespace server::fields
