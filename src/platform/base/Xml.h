#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// An XML element with everything inside it. A missing attribute or child reads as empty.
struct Xml {
    /// Gives the root element. Throws `std::runtime_error` when the text is not well-formed.
    static Xml parse(std::string_view source);

    /// False for the element that `child` gives when there is none.
    explicit operator bool() const { return !name.empty(); }

    bool has(std::string_view attributeName) const;
    std::string_view attribute(std::string_view attributeName) const;
    /// An attribute as a number; `fallback` when it is missing or no number.
    double number(std::string_view attributeName, double fallback = 0) const;
    int integer(std::string_view attributeName, int fallback = 0) const;
    /// The first child of that name.
    const Xml& child(std::string_view childName) const;

    std::string name;
    /// The character data directly inside the element.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Xml> children;
};

} // namespace platform
