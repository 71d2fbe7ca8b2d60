#pragma once

#include "platform/display/DrawList.h"

namespace platform {

class Font;

enum class TextAlign { LEFT, CENTER, RIGHT };

/// Text in one font, measured as soon as it is set. It is as large as its text and breaks only at "\n", until it is
/// given a width: then it is that wide, wraps (between any two Japanese characters) and grows downward.
class TextField : public DisplayObject {
public:
    /// The colour multiplies the glyphs, so white leaves them as they are.
    TextField(const Ref<Font>& textFont, double size, Color color = 0xFFFFFF);

    const std::string& get_text() const { return content; }
    virtual void set_text(std::string_view value);
    /// Adds text of another size; the next `set_text` returns to one size.
    void appendText(std::string_view value, double size);

    void set_fontSize(double value);
    Color get_color() const { return tint; }
    void set_color(Color value);
    void set_align(TextAlign value);
    /// Extra room between lines.
    void set_leading(double value);
    void set_border(Color value);
    void set_background(Color value);

    /// The wrapping width; 0 removes it.
    void set_width(double value) override;
    /// A fixed height in place of the text's own; 0 removes it. The text stays at the top.
    void set_height(double value) override;
    double get_textWidth() const { return textSize.x; }
    double get_textHeight() const { return textSize.y; }
    /// The characters of the text that the font lacks.
    const std::u32string& get_missingGlyphs() const { return missing; }

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    void draw(DrawList& list, const DrawState& state) override;

protected:
    struct Line {
        /// Indexes into `characters`; `end` leaves out the line break.
        size_t begin = 0;
        size_t end = 0;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };

    Rectangle box() const;
    double advanceAt(size_t index) const;
    /// Shows other characters than the text's own, such as those still being composed.
    void show(std::u32string shownCharacters);
    void drawFrame(DrawList& list, const DrawState& state) const;
    void drawGlyphs(DrawList& list, const DrawState& state) const;

    std::string content;
    std::u32string characters;
    std::vector<Line> lines;

private:
    struct Run {
        PixelBuffer* buffer;
        std::vector<QuadCorners> quads;
    };

    template <class T>
    void change(T& setting, T value);
    double sizeAt(size_t index) const;
    void layOut();
    Line breakLine(size_t begin) const;
    void placeGlyphs(const Line& line);

    Ref<Font> font;
    double fontSize;
    /// From which character on which other size holds.
    std::vector<std::pair<size_t, double>> laterSizes;
    Color tint;
    TextAlign alignment = TextAlign::LEFT;
    double leading = 0;
    std::optional<Color> borderColor;
    std::optional<Color> backgroundColor;
    Point boxSize;
    Point textSize;
    std::vector<Run> runs;
    std::u32string missing;
};

} // namespace platform
