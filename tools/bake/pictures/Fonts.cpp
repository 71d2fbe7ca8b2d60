/*
 * Draws the glyphs of the game's fonts and writes the font files that describe them. The
 * constructor draws or fetches the glyphs batch by batch and keeps them as tiles. The caller packs
 * what get_tiles returns, together with the icon tiles, into an atlas and passes that to
 * writeBitmapFonts, which turns the regions into font entries. writeNativeFonts needs no atlas: it
 * draws its digits strip directly and copies the Japanese font.
 */
#include "bake/pictures/Fonts.h"

#include "bake/pictures/CharacterSet.h"
#include "bake/pictures/Lettering.h"
#include "bake/pictures/Table.h"
#include "platform/base/Text.h"

#include <cmath>
#include <sstream>

namespace bake {

namespace {

/// The em as a share of the font's size. The layouts count on full-width letters that advance 0.7.
constexpr double EM_WIDTH = 0.7;
// At size 40 a full-width letter has an em of 28 by 30 pixels.
constexpr double EM_HEIGHT = 0.75;
/// ASCII is drawn a little larger, so that numbers hold their own beside the kanji.
constexpr double LATIN_SCALE = 1.05;
/// Where the middle of the letters and the baseline lie in the line.
constexpr double MIDDLE = 0.52;
constexpr double BASELINE = 0.8;

struct Style {
    int size;
    double weight;
    double edge;
};

struct DrawnGlyph {
    Fonts::Metrics metrics;
    Bitmap bitmap;
};

Style styleOf(toml::node_view<const toml::node> table) {
    return {table["size"].value_or(40), table["weight"].value_or(1.0), table["edge"].value_or(0.0)};
}

/// White with a dark edge, and one clear pixel all around.
DrawnGlyph drawGlyph(char32_t character, const Style& style, const Path& file) {
    // At size 40, ASCII is drawn at 42. The middle below still uses the unscaled size, so both
    // kinds of letters are centred on the same line.
    const double size = style.size * (character < 0x80 ? LATIN_SCALE : 1);
    const Outline outline = outlineOf({&character, 1}, size * EM_WIDTH, size * EM_HEIGHT);
    const double stroke = style.weight * BOLD_STROKE * size * EM_HEIGHT;
    // How far the ink goes beyond the outline: half the white stroke and the dark edge, with half
    // a pixel to spare.
    const double reach = stroke / 2 + style.edge + 0.5;
    const double middle = style.size * MIDDLE;
    // Rounded down, so that the picture starts on a whole pixel and cuts nothing off. With
    // outline.left 1.2 and a reach of 3 this gives -2: the drawing is shifted right by 2, and the
    // -2 is kept as xoffset to undo the shift when the text is set.
    const int left = static_cast<int>(std::floor(outline.left - reach));
    const int top = static_cast<int>(std::floor(middle + outline.top - reach));

    std::ostringstream svg;
    // The path is painted twice. The dark one comes first and is wider by the edge on both sides;
    // the white one covers its middle and leaves the rim showing.
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << std::ceil(outline.right + reach) - left
        << R"(" height=")" << std::ceil(middle + outline.bottom + reach) - top << R"("><g transform="translate()"
        << -left << ' ' << middle - top << R"svg()" stroke-linejoin="round" stroke-linecap="round">)svg"
        << R"(<path d=")" << outline.path << R"(" stroke="#101010" stroke-opacity=".6" stroke-width=")"
        << stroke + 2 * style.edge << R"("/><path d=")" << outline.path
        << R"(" fill="#fff" stroke="#fff" stroke-width=")" << stroke << R"("/></g></svg>)";
    return {{character, left, top, static_cast<int>(std::lround(outline.advance))}, Bitmap::fromSvg(svg.view(), file)};
}

std::string charElement(const Fonts::Metrics& metrics, const Region& region) {
    return "<char id=\"" + std::to_string(metrics.id) + "\" " + attributesOf(region) + " xoffset=\"" +
           std::to_string(metrics.xOffset) + "\" yoffset=\"" + std::to_string(metrics.yOffset) + "\" xadvance=\"" +
           std::to_string(metrics.advance) + "\"/>\n";
}

// `base` is the baseline's distance from the top of the line, 32 for size 40. A font without a
// `lineHeight` uses its size.
std::string fontDocument(toml::node_view<const toml::node> font, int size, const std::string& chars) {
    std::ostringstream xml;
    xml << "<font>\n<info face=\"" << font["face"].value_or("") << "\" size=\"" << size << "\"/>\n<common lineHeight=\""
        << font["lineHeight"].value_or(size) << "\" base=\"" << std::lround(size * BASELINE) << "\"/>\n<chars>\n"
        << chars << "</chars>\n</font>\n";
    return xml.str();
}

} // namespace

Fonts::Fonts(Bakery& owner) : bakery(owner), file(owner.source("art/fonts.toml")) {
    const toml::table table = readTable(file);
    const Style style = styleOf(table["glyphs"]);
    // The style is part of each batch's key, so a change of size, weight or edge draws all glyphs
    // anew.
    const Key styleKey = bakery.codeKey("pictures").add(style.size).add(style.weight).add(style.edge);
    const std::vector<std::u32string> batches = characterBatches(bakery);
    std::vector<std::string> drawn(batches.size());
    // Batches may be drawn at the same time. `drawn` has its full length beforehand and each task
    // writes just its own element.
    inParallel(batches.size(), [&](size_t index) {
        Key key = styleKey;
        for (const char32_t character : batches[index]) {
            key.add(plainBytes(character));
        }
        drawn[index] = bakery.cached(key, [&] {
            std::string bytes;
            for (const char32_t character : batches[index]) {
                const DrawnGlyph glyph = drawGlyph(character, style, file);
                bytes += plainBytes(glyph.metrics) + Tile::compress(glyph.bitmap, 0).raw();
            }
            return bytes;
        });
    });
    // Reads back what the batches wrote: metrics, then the tile, glyph after glyph. Both reads
    // shorten `bytes`, so their order must match the writing order above. Going through `drawn` by
    // index keeps the order of glyphs the same however the tasks finished.
    for (std::string_view bytes : drawn) {
        while (!bytes.empty()) {
            const auto metrics = takePlain<Metrics>(bytes);
            glyphs.push_back({metrics, Tile::read(bytes)});
        }
    }
}

// The pointers lead into `glyphs` and hold as long as that vector is not changed. The atlas finds
// tiles by address, so these very tiles must be packed before writeBitmapFonts asks for their
// regions.
std::vector<const Tile*> Fonts::get_tiles() const {
    std::vector<const Tile*> tiles;
    for (const Glyph& glyph : glyphs) {
        tiles.push_back(&glyph.tile);
    }
    return tiles;
}

void Fonts::writeBitmapFonts(const Atlas& atlas, const std::map<std::string, Tile>& icons) const {
    const toml::table table = readTable(file);
    const int size = styleOf(table["glyphs"]).size;
    std::string chars;
    for (const Glyph& glyph : glyphs) {
        chars += charElement(glyph.metrics, atlas.regionOf(glyph.tile));
    }
    // The 26 code points from U+FFE6 to U+FFFF take the names in `icons` in order, so entry 0
    // belongs to U+FFE6 and a list that is too short fails.
    for (char32_t id = FIRST_ICON_CHARACTER; id <= LAST_ICON_CHARACTER; ++id) {
        const std::string name = table["icons"][id - FIRST_ICON_CHARACTER].value_or("");
        const auto icon = icons.find(name);
        if (name.empty()) {
            throw ContentError(file, "icons", "no picture is named for " + describe(id));
        }
        if (icon == icons.end()) {
            throw ContentError(file, "icons",
                               name + " is no picture of sheet textIcon, but stands for " + describe(id));
        }
        const Tile& tile = icon->second;
        // Centres the icon in the line: at size 40, a height of 30 gives an offset of 5 and a
        // height of 50 gives -5. The icon advances by its full width.
        chars += charElement({id, 0, (size - tile.height) / 2, tile.width}, atlas.regionOf(tile));
    }
    // Both fonts use the same glyphs and regions, and differ in face and line height.
    for (const std::string name : {"Font", "Font2"}) {
        bakery.write("atlas/" + name + "XML.xml", fontDocument(table[name], size, chars));
    }
}

void Fonts::writeNativeFonts() const {
    const toml::table table = readTable(file);
    const auto font = table["NumberFont"];
    const Style style = styleOf(font);
    const std::u32string characters = platform::text::codePoints(font["characters"].value_or(""));
    // One square cell per character, so at size 40 the third character starts at x = 80.
    Bitmap strip(style.size * static_cast<int>(characters.size()), style.size);
    std::string chars;
    int x = 0;
    for (const char32_t character : characters) {
        const auto [metrics, bitmap] = drawGlyph(character, style, file);
        // Drawn at the top of its cell; the glyph's height in the line is carried by yoffset
        // alone.
        strip.draw(bitmap, x, 0);
        chars += charElement(metrics, {x, 0, bitmap.width, bitmap.height});
        x += style.size;
    }
    bakery.write("native/NumberFont.png", strip.png());
    bakery.write("native/NumberFont.xml", fontDocument(font, style.size, chars));
    bakery.write("native/DeviceFont.ttf", readFile(japaneseFontFile()));
}

} // namespace bake
