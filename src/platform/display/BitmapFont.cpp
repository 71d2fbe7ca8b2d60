/*
 * Reads the glyphs of a bitmap font from its XML description into a map by character code, at the
 * size they were drawn. Lookups return a copy scaled to the size asked for, so one texture serves
 * all sizes.
 */
#include "platform/display/BitmapFont.h"

#include "platform/base/Xml.h"
#include "platform/display/Texture.h"

#include <stdexcept>

namespace platform {

BitmapFont::BitmapFont(const Ref<Texture>& glyphTexture, const Xml& description)
    : texture(glyphTexture), name(description.child("info").attribute("face")),
      nativeSize(description.child("info").number("size")),
      nativeLineHeight(description.child("common").number("lineHeight")) {
    // Every later scale divides by this size.
    if (nativeSize <= 0) {
        throw std::runtime_error("The font " + name + " has no size.");
    }
    for (const Xml& entry : description.child("chars").children) {
        const Rectangle area(entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height"));
        // If a code occurs twice, the later entry replaces the earlier one.
        glyphs[entry.integer("id")] = {texture->get_buffer(),
                                       texture->coordinates(area),
                                       {entry.number("xoffset"), entry.number("yoffset"), area.width, area.height},
                                       entry.number("xadvance")};
    }
}

std::optional<Glyph> BitmapFont::glyph(char32_t character, double size) {
    const auto found = glyphs.find(character);
    if (found == glyphs.end()) {
        return std::nullopt;
    }
    // For a native size of 32, a size of 16 gives 0.5, and an advance of 20 becomes 10.
    const double scale = size / nativeSize;
    Glyph scaled = found->second;
    scaled.place = Matrix::scaling(scale, scale).apply(scaled.place);
    scaled.advance *= scale;
    return scaled;
}

double BitmapFont::lineHeight(double size) const {
    return nativeLineHeight * size / nativeSize;
}

} // namespace platform
