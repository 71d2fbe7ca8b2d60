#pragma once

#include "game/Prelude.h"
#include "platform/base/Value.h"

#include <optional>
#include <source_location>

namespace game {

/// The diagnostic log, which a tester can read on the device.
class MyTrace {
public:
    /// Where an entry comes from, and the values that go with its message.
    struct Position {
        std::string fileName;
        std::string methodName;
        int lineNumber = 0;
        Value::Items customParams;
    };

    MyTrace() = delete;

    /// From now on, until it is undone, `trace` goes through `myTrace`.
    static void setRedirection(bool value = true) { redirected = value; }

    /// Writes an entry. Before the redirection only its message reaches the program's log.
    static void trace(const Value& message, Value::Items extra = {},
                      std::source_location where = std::source_location::current());
    /// Writes an entry to the program's log and to the top of the debug window.
    static void myTrace(const Value& message, const std::optional<Position>& position = std::nullopt);

private:
    static inline bool redirected = false;
};

} // namespace game
