#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

struct Output {
    std::recursive_mutex mutex;
    Log::Sink sink;
};

Output& output() {
    static Output instance;
    return instance;
}

} // namespace

void Log::write(Level level, std::string_view message) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink) {
        output().sink(level, message);
        return;
    }
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(message.size()), message.data());
}

void Log::set_sink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace platform
