/*
 * Adds a caret, a selection, keyboard input and scrolling by lines to a text field. The caret and
 * the selection are indexes of code points, not bytes. Typing, pasting and deleting meet in
 * `replaceSelection`, which rebuilds the string and passes it to `set_text`, where the change is
 * sent. Text still being composed is only shown at the caret and counted in `composing`; it has to
 * be taken out before the caret moves or the text is edited.
 */
#include "platform/controls/TextArea.h"

#include "platform/base/Text.h"
#include "platform/display/Touch.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace platform {

namespace {

constexpr Color SELECTION_COLOR = 0x3399FF;
constexpr double CARET_BLINK_MS = 530;

} // namespace

TextArea::TextArea(const Ref<Font>& textFont, double size, Color color) : TextField(textFont, size, color) {
    addEventListener(TouchEvent::TOUCH, bind(this, &TextArea::onTouch));
}

void TextArea::set_text(std::string_view value) {
    // Setting the same text leaves the caret and the selection alone and sends no change.
    if (value == content) {
        TextField::set_text(value);
        return;
    }
    composing = 0;
    TextField::set_text(value);
    selectionStart = caret = characters.size();
    // Not idle: the new text may have fewer lines, and this clamps the top line to them.
    set_scrollLine(get_scrollLine());
    dispatchEvent(Event::CHANGE);
}

int TextArea::get_maxScrollLine() const {
    // The top line may go no further than the first line from which the rest fits. With ten lines
    // of 20 in a box of 90, 110 is hidden, the first top at or past it is 120, and the result is
    // 7. When everything fits, it is 1.
    const double hidden = get_textHeight() - box().height;
    const auto first = std::ranges::find_if(lines, [hidden](const Line& line) { return line.top >= hidden; });
    return static_cast<int>(std::min(first, lines.end() - 1) - lines.begin()) + 1;
}

void TextArea::set_scrollLine(int value) {
    const auto line = static_cast<size_t>(std::clamp(value, 1, get_maxScrollLine()) - 1);
    if (line != topLine) {
        topLine = line;
        dispatchEvent(SCROLL);
    }
}

void TextArea::setFocus() {
    selectionStart = caret = characters.size();
    takeFocus();
}

void TextArea::takeFocus() {
    Host::current().setFocus(this, this, editable);
    // The keyboard is claimed on each call, but the event is sent only when the focus was not held
    // before.
    if (!std::exchange(focused, true)) {
        dispatchEvent(FOCUS_IN);
    }
}

void TextArea::onFocusLost() {
    onComposition({});
    focused = false;
    selectionStart = caret;
}

void TextArea::onTouch(TouchEvent& event) {
    if (const Touch* began = event.getTouch(this, TouchPhase::BEGAN)) {
        // Pending text must go first: `indexAt` counts the characters shown, while the caret must
        // be an index into the text without it.
        onComposition({});
        takeFocus();
        selectionStart = caret = indexAt(began->getLocation(this));
    } else if (const Touch* moved = event.getTouch(this, TouchPhase::MOVED)) {
        // Selecting past the top or the bottom scrolls.
        const Point point = moved->getLocation(this);
        // Each move outside the box scrolls by one line. This comes before `indexAt`, which reads
        // the new scroll offset.
        set_scrollLine(get_scrollLine() + (point.y > box().height ? 1 : 0) - (point.y < 0 ? 1 : 0));
        caret = indexAt(point);
    }
}

void TextArea::onText(std::string_view typed) {
    onComposition({});
    replaceSelection(text::codePoints(typed));
}

void TextArea::onComposition(std::string_view pending) {
    // An empty string ends a composition, so with none under way there is nothing to lay out
    // again.
    if (!editable || (pending.empty() && composing == 0)) {
        return;
    }
    const std::u32string added = text::codePoints(pending);
    composing = added.size();
    // Built afresh from `content`, so each call replaces the pending text of the last one instead
    // of adding to it.
    show(text::codePoints(content).insert(caret, added));
}

void TextArea::onKey(Key key) {
    if (composing > 0) {
        return;
    }
    const size_t before = caret > 0 ? caret - 1 : 0;
    const size_t after = std::min(caret + 1, characters.size());
    switch (key) {
    case Key::BACKSPACE:
    case Key::DELETE:
        if (editable && selectionStart == caret) {
            // With nothing selected, the neighbouring character is selected and then erased like
            // any selection. At the start or the end of the text the selection stays empty, so the
            // text stays the same and no change is sent.
            selectionStart = key == Key::BACKSPACE ? before : after;
        }
        return replaceSelection({});
    case Key::LEFT:
    case Key::RIGHT:
        selectionStart = caret = key == Key::LEFT ? before : after;
        return;
    case Key::HOME:
    case Key::END:
        selectionStart = caret = key == Key::HOME ? 0 : characters.size();
        return;
    case Key::ENTER:
        return Host::current().clearFocus();
    case Key::SELECT_ALL:
        selectionStart = 0;
        caret = characters.size();
        return;
    case Key::COPY:
        return copySelection();
    case Key::CUT:
        copySelection();
        return replaceSelection({});
    case Key::PASTE:
        return onText(Host::current().get_clipboard());
    }
}

void TextArea::copySelection() const {
    const auto [from, to] = std::minmax(selectionStart, caret);
    if (from < to) {
        Host::current().set_clipboard(text::fromCodePoints(characters.substr(from, to - from)));
    }
}

void TextArea::replaceSelection(std::u32string inserted) {
    if (!editable) {
        return;
    }
    // Control characters are dropped, line breaks among them: a pasted "a", line break, "b"
    // becomes "ab".
    std::erase_if(inserted, [](char32_t character) { return character < U' '; });
    const size_t from = std::min(selectionStart, caret);
    const std::string head = text::fromCodePoints(characters.substr(0, from));
    const std::string tail = text::fromCodePoints(characters.substr(std::max(selectionStart, caret)));
    std::string middle = text::fromCodePoints(inserted);
    if (maxChars > 0) {
        // Only the inserted part is cut, never the text around it. With a limit of 10, a head of 4
        // and a tail of 3, it keeps 3 units; if the rest is already over the limit, it keeps none.
        middle = text::cut(middle, std::max(0, maxChars - text::length(head + tail)));
    }
    // This puts the caret at the end of the text, so the caret is set afterwards, behind what was
    // left of the insertion.
    set_text(head + middle + tail);
    // A change listener may have set another text.
    selectionStart = caret = std::min(from + text::codePoints(middle).size(), characters.size());
}

// An index before the line gives its left edge and one past it its right end, so a range that
// misses the line has no width. `drawMarks` relies on this.
double TextArea::offsetOf(const Line& line, size_t index) const {
    double offset = line.left;
    for (size_t i = line.begin; i < std::min(index, line.end); ++i) {
        offset += advanceAt(i);
    }
    return offset;
}

size_t TextArea::indexAt(Point point) const {
    const double y = point.y + scrollOffset();
    // Finds the last line that starts at or above the point. A point above the text falls on the
    // first line, one below it on the last.
    const auto below = std::ranges::find_if(lines, [y](const Line& line) { return line.top > y; });
    const Line& line = below == lines.begin() ? lines.front() : *(below - 1);
    size_t index = line.begin;
    // A character is passed once the point is beyond its middle. With advances of 10 from 0, an x
    // of 14 gives the first index after the line's begin, and 16 the second.
    for (double pen = line.left; index < line.end && pen + advanceAt(index) / 2 < point.x; ++index) {
        pen += advanceAt(index);
    }
    return index;
}

double TextArea::scrollOffset() const {
    // `topLine` can lie beyond the lines until `set_scrollLine` clamps it again.
    return lines[std::min(topLine, lines.size() - 1)].top;
}

void TextArea::draw(DrawList& list, const DrawState& state) {
    drawFrame(list, state);
    const bool overflows = get_textHeight() > box().height;
    if (overflows) {
        list.pushClip(state.matrix.apply(box()));
    }
    DrawState scrolled = state;
    // The shift applies before the outer matrix, in the field's own points. The frame and the clip
    // use the unshifted state and stay put while the text moves.
    scrolled.matrix = Matrix::translation(0, -scrollOffset()).then(state.matrix);
    if (focused) {
        // Marks go in before the glyphs, so the selection lies under the text.
        drawMarks(list, scrolled);
    }
    drawGlyphs(list, scrolled);
    if (overflows) {
        list.popClip();
    }
}

void TextArea::drawMarks(DrawList& list, const DrawState& state) const {
    const auto [from, to] = std::minmax(selectionStart, caret);
    const size_t caretIndex = caret + composing;
    // The caret is on in even periods and off in odd ones: on at 400 ms, off at 600.
    bool caretDue = editable && static_cast<long long>(Loop::uptime() / CARET_BLINK_MS) % 2 == 0;
    for (const Line& line : lines) {
        const auto span = [&](size_t begin, size_t end, double top, double height) {
            return Rectangle(offsetOf(line, begin), top, offsetOf(line, end) - offsetOf(line, begin), height);
        };
        list.addRectangle(span(from, to, line.top, line.height), SELECTION_COLOR, {state.matrix, state.alpha / 2});
        list.addRectangle(span(caret, caretIndex, line.top + line.height - 2, 2), get_color(), state);
        // The end of one line can also be the start of the next; clearing the flag keeps the caret
        // from being drawn twice.
        if (caretDue && caretIndex <= line.end) {
            list.addRectangle({offsetOf(line, caretIndex), line.top + 2, 2, line.height - 4}, get_color(), state);
            caretDue = false;
        }
    }
}

} // namespace platform
