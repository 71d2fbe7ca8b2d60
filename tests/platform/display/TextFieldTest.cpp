/*
 * Checks the measuring and wrapping of text, typing into an input and selecting in a read-only
 * area. A made-up font with fixed widths lets every expected size be worked out by hand. Keys and
 * text go straight to the keyboard target of the host, which is there only after a tap or drag has
 * given a field the focus.
 */
#include "platform/StageFixture.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Font.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Every character is as wide as the size, ASCII half that; only "欠" is missing.
struct GridFont : Font {
    std::optional<Glyph> glyph(char32_t character, double size) override {
        const double width = character < 0x80 ? size / 2 : size;
        return character == U'欠' ? std::nullopt : std::optional(Glyph{nullptr, {}, {0, 0, width, size}, width});
    }
    double lineHeight(double size) const override { return size; }
};

class TextFields : public StageFixture {
protected:
    Ref<Font> font = make<GridFont>();
};

TEST_F(TextFields, IsMeasuredAndWrappedAsSoonAsItIsSet) {
    const struct {
        const char* text;
        double wrapAt;
        Point size;
    } cases[] = {
        {"", 0, {0, 10}},
        {"あいう\nab", 0, {30, 20}},
        {"あいうえお", 30, {30, 20}},
        {"あいう。", 30, {20, 20}},
        {"ab cdef", 25, {20, 20}},
        {"abcdefg", 25, {25, 20}},
        {"\uFFFD\uFFFE\uFFFF欠", 0, {40, 10}},
    };
    const auto field = make<TextField>(font, 10);
    for (const auto& [text, wrapAt, size] : cases) {
        field->set_width(wrapAt);
        field->set_text(text);
        EXPECT_EQ(Point(field->get_textWidth(), field->get_textHeight()), size) << text;
    }
    EXPECT_EQ(field->get_missingGlyphs(), U"欠");
}

TEST_F(TextFields, AnInputTakesComposedTextUpToItsLimit) {
    const auto input = place(root, make<TextInput>(make<Quad>(100, 40), font, 10, 0xFFFFFF));
    input->set_maxChars(4);
    note(input, TextInput::FOCUS_IN, "focus");
    input->addEventListener(Event::CHANGE, unowned([&] { log.push_back(input->get_text()); }));
    input->set_text("あ");
    tap({5, 2});
    KeyboardTarget& keyboard = *host.get_keyboardTarget();
    // Composing logs no change; only the finished text does.
    keyboard.onComposition("ほし");
    keyboard.onText("星");
    keyboard.onKey(Key::LEFT);
    // The limit of 4 counts the emoji as two: with x there are three, the emoji would make five,
    // so it and the y after it are dropped.
    keyboard.onText("x😀y");
    keyboard.onKey(Key::BACKSPACE);
    keyboard.onKey(Key::SELECT_ALL);
    keyboard.onKey(Key::CUT);
    EXPECT_THAT(log, ElementsAre("あ", "focus", "あ星", "あx星", "あ星", ""));
    EXPECT_EQ(host.get_clipboard(), "あ星");

    input->set_visible(false);
    host.step();
    EXPECT_EQ(host.get_keyboardTarget(), nullptr);
}

TEST_F(TextFields, AReadOnlyAreaScrollsByLinesAndCopiesItsSelection) {
    const auto area = place(root, make<TextArea>(font, 10, 0xFFFFFF));
    area->set_width(100);
    area->set_height(20);
    area->set_text("一行\n二行\n三行\n四行");
    // Lines count from 1 and two of the four fit, so the last position is 4 - 2 + 1 = 3, to which
    // 9 is clamped.
    EXPECT_EQ(area->get_maxScrollLine(), 3);
    area->set_scrollLine(9);
    drag({1, 5}, {11, 15});
    // Cutting here copies but leaves the text whole.
    host.get_keyboardTarget()->onKey(Key::CUT);
    EXPECT_EQ(host.get_clipboard(), "三行\n四");
    EXPECT_EQ(area->get_text(), "一行\n二行\n三行\n四行");
}

} // namespace
} // namespace platform
