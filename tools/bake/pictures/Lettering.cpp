/*
 * Turns lines of text into SVG path data with FreeType, and single emoji into bitmaps with Pango
 * and Cairo. For a line, each character is given a face, its glyph is loaded in font units, and
 * callbacks append the scaled contours to one growing outline. Fontconfig looks up the font files
 * once for the whole process, while the opened faces belong to one thread each. Emoji share a
 * single font map instead, so they are drawn one at a time under a lock.
 */
#include "bake/pictures/Lettering.h"

#include "bake/Owned.h"
#include "platform/base/Text.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace bake {

namespace {

/// How far the middle of a kanji or a capital lies above the baseline, as a share of the em.
constexpr double MIDDLE = 0.365;
/// The emoji font holds bitmaps of 136 x 128, for an em of 109.
constexpr int EMOJI_EM = 109;
constexpr int EMOJI_ADVANCE = 136;
constexpr int EMOJI_SIDE = 128;

// Asks Fontconfig for the family at regular weight and throws unless exactly that family comes
// back.
Path findFont(const std::string& family) {
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const auto pattern = owned(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, name);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcResult result{};
    const auto match = owned(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    // FcFontMatch gives the nearest font it has even when the family is missing. Without the
    // comparison of names, a substitute would silently be used for the lettering.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        FcStrCmp(found, name) != 0 || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the font " + family + " is not installed; run scripts/setup");
    }
    // The string belongs to `match`, so it has to become a Path before `match` is released at the
    // end of the function.
    return reinterpret_cast<const char*>(file);
}

/// The two faces that make up the game's lettering: the Japanese one has only fixed-width Latin letters.
class Faces {
public:
    Faces() {
        // Static, so that only the first thread to get here searches for the font; every later
        // thread just opens the file.
        static const Path latinFile = findFont("M PLUS 2");
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        library.reset(made);
        if (FT_New_Face(made, latinFile.c_str(), 0, &latin) != 0 ||
            FT_New_Face(made, japaneseFontFile().c_str(), 0, &japanese) != 0) {
            throw std::runtime_error("cannot open the fonts");
        }
    }

    /// Null if neither has the character.
    FT_Face faceFor(char32_t character) const {
        // ASCII such as 'A' tries the Latin face first, everything else the Japanese one. The
        // other face is the fallback, so 'é' (U+00E9) comes from the Latin face if the Japanese
        // one lacks it. Glyph index 0 is FreeType's sign for a missing character.
        for (FT_Face face : character < 0x80 ? std::array{latin, japanese} : std::array{japanese, latin}) {
            if (FT_Get_Char_Index(face, character) != 0) {
                return face;
            }
        }
        return nullptr;
    }

private:
    // FT_Done_FreeType also closes the faces opened from the library, which is why the two
    // pointers below have no release of their own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face latin = nullptr;
    FT_Face japanese = nullptr;
};

const Faces& faces() {
    // FT_Load_Char writes into the glyph slot of the face, so a face shared by several threads
    // would have its glyph overwritten between loading and reading.
    thread_local const Faces ofThisThread;
    return ofThisThread;
}

/// Writes the contours of glyphs into an outline.
struct Pen {
    Outline outline;
    double scaleX = 0;
    double scaleY = 0;
    double baseline = 0;

    // Appends one path command and widens the box. Font coordinates grow upwards and SVG's
    // downwards, hence the subtraction from the baseline. Control points of curves count for the
    // box too, so it encloses the curve without a search for its extremes.
    static int add(void* self, char command, std::initializer_list<const FT_Vector*> points) {
        Pen& pen = *static_cast<Pen*>(self);
        Outline& outline = pen.outline;
        for (const FT_Vector* point : points) {
            const double x = outline.advance + static_cast<double>(point->x) * pen.scaleX;
            const double y = pen.baseline - static_cast<double>(point->y) * pen.scaleY;
            // The first point sets the box; starting from zeros would wrongly keep the origin
            // inside it.
            if (outline.path.empty()) {
                outline.left = outline.right = x;
                outline.top = outline.bottom = y;
            }
            outline.left = std::min(outline.left, x);
            outline.right = std::max(outline.right, x);
            outline.top = std::min(outline.top, y);
            outline.bottom = std::max(outline.bottom, y);
            // The letter is written before the first point only and a space before the others: 'Q'
            // with (1, 2) and (3, 4) becomes "Q1.000000 2.000000 3.000000 4.000000".
            outline.path += std::exchange(command, ' ') + std::to_string(x) + ' ' + std::to_string(y);
        }
        // Zero tells FreeType to go on; any other value would stop the decomposition.
        return 0;
    }
};

using Point = const FT_Vector*;
// In FreeType's order: move, line, curve with one control point, curve with two. The two zeros at
// the end are shift and delta, which leave the coordinates as they are.
constexpr FT_Outline_Funcs PEN_STROKES = {[](Point to, void* pen) { return Pen::add(pen, 'M', {to}); },
                                          [](Point to, void* pen) { return Pen::add(pen, 'L', {to}); },
                                          [](Point control, Point to, void* pen) {
                                              return Pen::add(pen, 'Q', {control, to});
                                          },
                                          [](Point first, Point second, Point to, void* pen) {
                                              return Pen::add(pen, 'C', {first, second, to});
                                          },
                                          0,
                                          0};

} // namespace

Outline outlineOf(std::u32string_view line, double emWidth, double emHeight) {
    Pen pen;
    // With an em height of 100 the baseline lies at y = 36.5, so a point 0.365 em above it lands
    // on y = 0.
    pen.baseline = MIDDLE * emHeight;
    for (const char32_t character : line) {
        FT_Face face = faces().faceFor(character);
        // FT_LOAD_NO_SCALE keeps contours and advance in font units, unhinted, so that the scales
        // below can stretch width and height separately.
        if (face == nullptr || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
            throw std::runtime_error("no font has a glyph for " + describe(character));
        }
        // Worked out for each character, as the two faces may divide the em differently. With 1000
        // units and an em width of 28, an advance of 500 becomes 14.
        pen.scaleX = emWidth / face->units_per_EM;
        pen.scaleY = emHeight / face->units_per_EM;
        FT_Outline_Decompose(&face->glyph->outline, &PEN_STROKES, &pen);
        // Must follow the decomposition, because Pen::add uses the advance so far as the left edge
        // of the glyph. A space has no contours and only moves this on.
        pen.outline.advance += static_cast<double>(face->glyph->advance.x) * pen.scaleX;
    }
    return pen.outline;
}

bool hasGlyph(char32_t character) {
    return faces().faceFor(character) != nullptr;
}

Bitmap drawEmoji(const std::string& emoji) {
    static std::mutex pangoIsBusy;
    // Declared before the Pango and Cairo objects below, so they are released while the lock is
    // still held.
    const std::scoped_lock lock(pangoIsBusy);
    static const auto fonts = owned(pango_cairo_font_map_new(), g_object_unref);

    const auto context = owned(pango_font_map_create_context(fonts.get()), g_object_unref);
    const auto layout = owned(pango_layout_new(context.get()), g_object_unref);
    const auto font = owned(pango_font_description_from_string("Noto Color Emoji"), pango_font_description_free);
    // An absolute size is in device units, so the em is 109 pixels whatever the resolution of the
    // font map.
    pango_font_description_set_absolute_size(font.get(), EMOJI_EM * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);
    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // With fallback off, a character that the font lacks counts as an unknown glyph below, and is
    // not drawn from some other font.
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes.get());
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // One emoji is 136 wide, give or take a pixel of rounding. Two side by side would measure
    // about 272 and are refused, as is an empty text.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || std::abs(width - EMOJI_ADVANCE) > 1) {
        throw std::runtime_error("\"" + emoji + "\" is not one emoji of the colour font");
    }

    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, EMOJI_SIDE, EMOJI_SIDE), cairo_surface_destroy);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    // The advance is wider than the square: for a width of 136 the layout starts at x = -4 and
    // overhangs equally on both sides.
    cairo_move_to(canvas.get(), (EMOJI_SIDE - width) / 2.0, (EMOJI_SIDE - height) / 2.0);
    pango_cairo_show_layout(canvas.get(), layout.get());
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return Bitmap::fromCairo(cairo_image_surface_get_data(surface.get()), EMOJI_SIDE, EMOJI_SIDE,
                             cairo_image_surface_get_stride(surface.get()));
}

Path japaneseFontFile() {
    static const Path file = findFont("MotoyaLMaru");
    return file;
}

std::string describe(char32_t character) {
    std::ostringstream name;
    name << '"' << platform::text::fromCodePoint(character) << "\" (U+" << std::hex << std::uppercase
         << static_cast<unsigned>(character) << ')';
    return name.str();
}

} // namespace bake
