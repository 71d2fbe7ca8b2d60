#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

// Neither is ever destroyed, so that a thread that writes while the program ends after an `exit` still finds them.
constinit std::recursive_mutex mutex;
/// Made by `set_sink`; null while entries go to the standard error stream.
constinit Log::Sink* sink = nullptr;
static_assert(std::is_trivially_destructible_v<std::recursive_mutex>);

} // namespace

void Log::write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (sink != nullptr) {
        (*sink)(level, message);
        return;
    }
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(message.size()), message.data());
}

void Log::set_sink(Sink replacement) {
    const std::scoped_lock lock(mutex);
    delete std::exchange(sink, replacement ? new Sink(std::move(replacement)) : nullptr);
}

} // namespace platform
