#include "platform/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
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
    if (surface != nullptr) {
        eglDestroySurface(display, surface);
    }
    eglDestroyContext(display, context);
}

bool OffscreenContext::drawOn(int width, int height) {
    // Eight bits of each colour and none of alpha, as a window on the desktop has.
    constexpr std::array<EGLint, 13> KIND = {EGL_SURFACE_TYPE,
                                             EGL_PBUFFER_BIT,
                                             EGL_RENDERABLE_TYPE,
                                             EGL_OPENGL_ES3_BIT,
                                             EGL_RED_SIZE,
                                             8,
                                             EGL_GREEN_SIZE,
                                             8,
                                             EGL_BLUE_SIZE,
                                             8,
                                             EGL_ALPHA_SIZE,
                                             0,
                                             EGL_NONE};
    // The driver lists deeper kinds first, so the one of exactly those depths is looked for.
    std::array<EGLConfig, 64> configs{};
    EGLint found = 0;
    if (eglChooseConfig(display, KIND.data(), configs.data(), configs.size(), &found) == EGL_FALSE) {
        return false;
    }
    const auto depth = [this](EGLConfig config, EGLint attribute) {
        EGLint value = 0;
        eglGetConfigAttrib(display, config, attribute, &value);
        return value;
    };
    const auto exact = std::find_if(configs.begin(), configs.begin() + found, [&](EGLConfig config) {
        return depth(config, EGL_RED_SIZE) == 8 && depth(config, EGL_GREEN_SIZE) == 8 &&
               depth(config, EGL_BLUE_SIZE) == 8 && depth(config, EGL_ALPHA_SIZE) == 0;
    });
    if (exact == configs.begin() + found) {
        return false;
    }
    const EGLConfig config = *exact;
    const std::array<EGLint, 5> size = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface made = eglCreatePbufferSurface(display, config, size.data());
    if (made == EGL_NO_SURFACE) {
        return false;
    }
    if (eglMakeCurrent(display, made, made, context) == EGL_FALSE) {
        eglDestroySurface(display, made);
        return false;
    }
    if (surface != nullptr) {
        eglDestroySurface(display, surface);
    }
    surface = made;
    return true;
}

} // namespace platform
