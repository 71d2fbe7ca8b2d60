#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Fills the {{...}} of an SVG template. Each holds a parameter's name, `name|default`, or arithmetic on those.
/// `textWidth` is the width of the parameter `text` at `size`, and at most `fit`. Throws for what it cannot work out.
std::string fillTemplate(std::string_view svg, const Parameters& parameters);

std::string escapeXml(std::string_view text);

} // namespace bake
