/*
 * Decodes text, breaks it into lines and turns it into glyph quads when something changes, so that
 * drawing only hands over finished runs. Layout takes two passes: the first breaks and measures
 * the lines, the second places the glyphs, because alignment needs the final width. Height, border
 * and background need no new layout, as they are read only in measuring and drawing.
 */
#include "platform/display/TextField.h"

#include "platform/base/Text.h"
#include "platform/display/Font.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace platform {

namespace {

// These hold only where there is a choice: a stretch without an allowed break is cut where the
// width ends, whatever character comes next.
constexpr std::u32string_view NEVER_FIRST = U"、。，．・：；？！ー～…）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.)";
constexpr std::u32string_view NEVER_LAST = U"（「『【(";

bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return !(inWord(before) && inWord(after)) && after != U' ' &&
           NEVER_FIRST.find(after) == std::u32string_view::npos && NEVER_LAST.find(before) == std::u32string_view::npos;
}

Glyph glyphOrStandIn(Font& font, char32_t character, double size) {
    const auto own = font.glyph(character, size);
    return own ? *own : font.glyph(Font::STAND_IN, size).value_or(Glyph());
}

} // namespace

TextField::TextField(const Ref<Font>& textFont, double size, Color color)
    : font(textFont), fontSize(size), tint(color) {
    layOut();
}

void TextField::set_text(std::string_view value) {
    // The same text still needs a new layout if appended parts had sizes of their own, since those
    // must go.
    if (value != content || !laterSizes.empty()) {
        content = value;
        laterSizes.clear();
        show(text::codePoints(content));
    }
}

void TextField::appendText(std::string_view value, double size) {
    // Taken before the text grows, and counted in characters, not bytes: after "abc", appending
    // "de" at 20 stores (3, 20), which covers characters 3 and 4.
    laterSizes.emplace_back(characters.size(), size);
    content += value;
    show(text::codePoints(content));
}

void TextField::show(std::u32string shownCharacters) {
    characters = std::move(shownCharacters);
    layOut();
}

template <class T>
void TextField::change(T& setting, T value) {
    if (setting != value) {
        setting = value;
        layOut();
    }
}

void TextField::set_fontSize(double value) {
    change(fontSize, value);
}

void TextField::set_color(Color value) {
    change(tint, value);
}

void TextField::set_align(TextAlign value) {
    change(alignment, value);
}

void TextField::set_leading(double value) {
    change(leading, value);
}

void TextField::set_width(double value) {
    change(boxSize.x, value);
}

void TextField::set_height(double value) {
    boxSize.y = value;
}

void TextField::set_border(Color value) {
    borderColor = value;
}

void TextField::set_background(Color value) {
    backgroundColor = value;
}

double TextField::sizeAt(size_t index) const {
    double size = fontSize;
    // The last entry that starts at or before the index wins.
    for (const auto& [from, laterSize] : laterSizes) {
        size = index >= from ? laterSize : size;
    }
    return size;
}

double TextField::advanceAt(size_t index) const {
    return glyphOrStandIn(*font, characters[index], sizeAt(index)).advance;
}

// Returns the longest line that fits from `begin`. With a width of 60 and advances of 10, "hello
// world" breaks at index 6, after the space, which stays on the first line.
TextField::Line TextField::breakLine(size_t begin) const {
    Line line{begin, begin};
    Line lastFit = line;
    for (; line.end < characters.size() && !isLineBreak(characters[line.end]); ++line.end) {
        const double advance = advanceAt(line.end);
        if (line.end > begin && mayBreakBetween(characters[line.end - 1], characters[line.end])) {
            lastFit = line;
        }
        // The first character is accepted even if it is wider than the box; otherwise layOut would
        // never get past it. Without an earlier place to break, the word is cut here.
        if (boxSize.x > 0 && line.end > begin && line.width + advance > boxSize.x) {
            return lastFit.end > begin ? lastFit : line;
        }
        line.width += advance;
    }
    return line;
}

void TextField::layOut() {
    lines.clear();
    textSize = {};
    // The end itself counts as a start, so empty text has one empty line and "a\n" has two.
    for (size_t begin = 0; begin <= characters.size();) {
        Line line = breakLine(begin);
        line.top = lines.empty() ? 0 : textSize.y + leading;
        // The size at the line's first character alone decides its height.
        line.height = font->lineHeight(sizeAt(line.begin));
        textSize = {std::max(textSize.x, line.width), line.top + line.height};
        lines.push_back(line);
        const bool wrapped = line.end < characters.size() && !isLineBreak(characters[line.end]);
        // A wrapped line goes on with the very next character. Otherwise the line break is
        // skipped, "\r\n" as one, and at the end of the text the extra 1 ends the loop.
        begin = wrapped ? line.end : line.end + (characters.compare(line.end, 2, U"\r\n") == 0 ? 2 : 1);
    }

    runs.clear();
    missing.clear();
    const double share = alignment == TextAlign::LEFT ? 0 : alignment == TextAlign::CENTER ? 0.5 : 1;
    for (Line& line : lines) {
        // In a box of 100, a centred line of 60 starts at 20.
        line.left = (box().width - line.width) * share;
        placeGlyphs(line);
    }
}

void TextField::placeGlyphs(const Line& line) {
    double pen = line.left;
    for (size_t i = line.begin; i < line.end; ++i) {
        if (!font->glyph(characters[i], sizeAt(i))) {
            missing += characters[i];
        }
        const Glyph glyph = glyphOrStandIn(*font, characters[i], sizeAt(i));
        if (!glyph.place.empty()) {
            // A new run starts whenever the buffer changes, so one run can be drawn from one
            // buffer.
            if (runs.empty() || runs.back().buffer != glyph.buffer) {
                runs.push_back({glyph.buffer, {}});
            }
            const Rectangle place = Matrix::translation(pen, line.top).apply(glyph.place);
            runs.back().quads.push_back(makeQuad(place, glyph.coordinates, tint));
        }
        pen += glyph.advance;
    }
}

Rectangle TextField::box() const {
    return {0, 0, boxSize.x > 0 ? boxSize.x : textSize.x, boxSize.y > 0 ? boxSize.y : textSize.y};
}

std::optional<Rectangle> TextField::measure(const Matrix& matrix) const {
    // Empty text has no bounds unless a width is set; a height alone does not count.
    return characters.empty() && boxSize.x <= 0 ? std::nullopt : std::optional(matrix.apply(box()));
}

void TextField::draw(DrawList& list, const DrawState& state) {
    drawFrame(list, state);
    drawGlyphs(list, state);
}

void TextField::drawFrame(DrawList& list, const DrawState& state) const {
    if (backgroundColor) {
        list.addRectangle(box(), *backgroundColor, state);
    }
    if (borderColor) {
        for (const Rectangle& side : Shape::sidesOf(box(), 2)) {
            list.addRectangle(side, *borderColor, state);
        }
    }
}

void TextField::drawGlyphs(DrawList& list, const DrawState& state) const {
    // Glyphs may reach a little beyond their lines.
    const Rectangle ink(-fontSize, -fontSize, box().width + 2 * fontSize, textSize.y + 2 * fontSize);
    // Text wholly outside the clip is skipped.
    if (runs.empty() || state.matrix.apply(ink).intersected(list.get_clip()).empty()) {
        return;
    }
    for (const Run& run : runs) {
        list.add(run.buffer, run.quads, state);
    }
}

} // namespace platform
