#include "platform/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

EGLDisplay initialised = EGL_NO_DISPLAY;

/// Keeps the loaded drivers in memory when the display lets them go, so that what their globals still point to at
/// exit is not taken for lost.
void keepDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

/// The driver keeps threads of its own running for as long as its display is initialised. They are ended before the
/// process is, so that nothing runs any more while the checks made at exit look at the memory.
void terminateDisplay() {
    keepDrivers();
    eglTerminate(initialised);
    eglReleaseThread();
}

} // namespace

OffscreenContext::OffscreenContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> ATTRIBUTES = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES.data());
    }
    if (context != nullptr && initialised == EGL_NO_DISPLAY) {
        initialised = display;
        std::atexit(terminateDisplay);
    }
    if (context == nullptr || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
        throw std::runtime_error("There is no offscreen OpenGL ES 3.0.");
    }
}

// The display stays initialised for the next context: it belongs to the whole process.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

} // namespace platform
