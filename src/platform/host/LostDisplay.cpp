#include "platform/host/LostDisplay.h"

#include "platform/base/Log.h"
#include "platform/store/LocalStore.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

constinit bool ending = false;

/// Xlib calls this when the connection breaks, and ends the program itself if it returns; so do we, at once.
int onConnectionBroken(Display* /*display*/) {
    // Whatever the stores' writing or the exit handlers touch of the display must not start this over.
    if (std::exchange(ending, true)) {
        std::_Exit(EXIT_FAILURE);
    }
    Log::error("The display was lost.");
    LocalStore::closeEvery();
    std::exit(EXIT_FAILURE);
}

} // namespace

void LostDisplay::watch() {
    XSetIOErrorHandler(onConnectionBroken);
}

} // namespace platform
