/*
 * Turns XML text into a tree of elements that own their strings, and looks up attributes and
 * children in it. parse lets pugixml read the text, then fromNode copies the document recursively,
 * so nothing points into it once it is gone. The lookups scan in document order and give an empty
 * result when nothing matches.
 */
#include "platform/base/Xml.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace platform {

namespace {

// Bounds the recursion of fromNode, and with it the stack. The root has depth 0, so 129 levels
// pass and the next one throws.
constexpr int MAX_DEPTH = 128;

Xml fromNode(const pugi::xml_node& node, int depth) {
    if (depth > MAX_DEPTH) {
        throw std::runtime_error("The XML is nested too deeply.");
    }
    Xml element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(fromNode(child, depth + 1));
        } else {
            // Joins the pieces around child elements: "a", a child and "c" give "ac", and where
            // the child stood is lost.
            element.text += child.value();
        }
    }
    return element;
}

} // namespace

Xml Xml::parse(std::string_view source) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) {
        throw std::runtime_error(std::string("The XML cannot be read: ") + result.description());
    }
    return fromNode(document.document_element(), 0);
}

bool Xml::has(std::string_view attributeName) const {
    return std::ranges::any_of(attributes, [&](const auto& entry) { return entry.first == attributeName; });
}

// An empty view can mean a missing or an empty attribute; `has` tells them apart.
std::string_view Xml::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return {};
}

double Xml::number(std::string_view attributeName, double fallback) const {
    const std::string_view written = attribute(attributeName);
    const double parsed = text::parseNumber(written);
    // The empty check is needed because parseNumber gives 0 for empty text, which would hide the
    // fallback.
    return written.empty() || std::isnan(parsed) ? fallback : parsed;
}

int Xml::integer(std::string_view attributeName, int fallback) const {
    // A double holds every int exactly, so the fallback comes through unchanged; "3.9" gives 3.
    return toInt(number(attributeName, fallback));
}

const Xml& Xml::child(std::string_view childName) const {
    // One shared empty element lets lookups be chained without checks, since its own children are
    // empty too.
    static const Xml none;
    const auto found = std::ranges::find(children, childName, &Xml::name);
    return found != children.end() ? *found : none;
}

} // namespace platform
