#include "platform/host/LostDisplay.h"

#include "platform/base/Log.h"
#include "platform/store/LocalStore.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

namespace platform {

namespace {

constinit bool ending = false;

/// Xlib calls this when the connection breaks, and ends the program itself if it returns; so do we, at once. Nothing
/// may be thrown out of it: that would unwind through Xlib's C code into `terminate`, with no line and no store.
int onConnectionBroken(Display* /*display*/) {
    // Whatever the stores' writing or the exit handlers touch of the display must not start this over.
    if (std::exchange(ending, true)) {
        std::_Exit(EXIT_FAILURE);
    }
    try {
        std::string line = "The display was lost.";
        try {
            LocalStore::closeEvery();
        } catch (const std::exception& error) {
            line = "The display was lost, and not every store could be written: " + std::string(error.what());
        } catch (...) {
            line = "The display was lost, and not every store could be written.";
        }
        Log::error(line);
    } catch (...) {
        // Not even the line could be made or logged.
        std::fputs("error: The display was lost.\n", stderr);
    }
    std::exit(EXIT_FAILURE);
}

} // namespace

void LostDisplay::watch() {
    XSetIOErrorHandler(onConnectionBroken);
}

} // namespace platform
