#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The program's log: one line an entry on the standard error stream. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void info(std::string_view message) { write(Level::Info, message); }
    static void warning(std::string_view message) { write(Level::Warning, message); }
    static void error(std::string_view message) { write(Level::Error, message); }
    static void write(Level level, std::string_view message);

    /// Sends the entries to `sink` instead, one at a time, on the thread that wrote them; an empty one undoes that.
    static void set_sink(Sink sink);
};

} // namespace platform
