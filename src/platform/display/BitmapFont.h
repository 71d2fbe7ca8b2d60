#pragma once

#include "platform/display/Font.h"

#include <string>
#include <unordered_map>

namespace platform {

class Texture;
struct Xml;

/// A font whose glyphs are cut from a texture by an XML description.
class BitmapFont : public Font {
public:
    BitmapFont(const Ref<Texture>& glyphTexture, const Xml& description);

    const std::string& get_name() const { return name; }
    std::optional<Glyph> glyph(char32_t character, double size) override;
    double lineHeight(double size) const override;

private:
    Ref<Texture> texture;
    std::string name;
    double nativeSize;
    double nativeLineHeight;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace platform
