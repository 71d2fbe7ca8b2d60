#pragma once

#include "bake/pictures/Atlas.h"

namespace bake {

/// The fonts that art/fonts.toml describes.
class Fonts {
public:
    /// Draws the glyphs, or takes them from the cache.
    explicit Fonts(Bakery& owner);

    /// What must be packed into the text atlas beside its pictures.
    std::vector<const Tile*> get_tiles() const;

    /// Writes the descriptions of the two bitmap fonts; `icons` are the atlas's pictures by name.
    void writeBitmapFonts(const Atlas& atlas, const std::map<std::string, Tile>& icons) const;
    /// Writes the native screens' NumberFont and DeviceFont.
    void writeNativeFonts() const;

    struct Metrics {
        char32_t id;
        int xOffset;
        int yOffset;
        int advance;
    };

private:
    struct Glyph {
        Metrics metrics;
        Tile tile;
    };

    Bakery& bakery;
    Path file;
    std::vector<Glyph> glyphs;
};

} // namespace bake
