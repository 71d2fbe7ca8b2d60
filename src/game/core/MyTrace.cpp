/*
 * Formats diagnostic entries: `trace` derives the caller's file, method and line and passes them
 * to `myTrace`, which joins them to the message for the log and the debug window.
 */
#include "game/core/MyTrace.h"

#include "game/view/systemui/DebugWindow.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace game {

namespace {

constexpr int POSITION_LENGTH = 60;

/// "void game::Foo::bar(int)" gives "bar".
std::string methodOf(std::string_view signature) {
    // Without a parenthesis the whole signature is kept; the name then starts after the last colon
    // or space.
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(": ") + 1));
}

} // namespace

void MyTrace::trace(const Value& message, Value::Items extra, std::source_location where) {
    if (!redirected) {
        Log::info(message.toText());
        return;
    }
    const std::string_view path = where.file_name();
    // With no slash `rfind` gives npos, and npos + 1 is 0, so the whole path serves as the file
    // name.
    myTrace(message, Position{std::string(path.substr(path.rfind('/') + 1)), methodOf(where.function_name()),
                              static_cast<int>(where.line()), std::move(extra)});
}

void MyTrace::myTrace(const Value& message, const std::optional<Position>& position) {
    std::string entry = message.toText();
    if (position) {
        for (const Value& parameter : position->customParams) {
            entry += " " + parameter.toText();
        }
        // Only the position is cut, its leading line break included; the message and the
        // parameters are left whole.
        entry += text::cut("\n" + position->fileName + ":" + position->methodName + "(" +
                               std::to_string(position->lineNumber) + ")-----------",
                           POSITION_LENGTH);
    }
    Log::info("\n" + entry);
    DebugWindow::set_text(entry + "\n");
}

} // namespace game
