/*
 * Builds shader programs and wraps driver calls that need a current context, such as the extension
 * lookup and the choice of which edge of the target the origin lies on. `drawFromTheTop` calls the
 * looked-up function without testing it, so `canDrawFromTheTop` must have answered true first.
 */
#include "platform/render/Program.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace {

using ClipControl = void (*)(GLenum origin, GLenum depth);

// From the clip control extension.
constexpr GLenum LOWER_LEFT = 0x8CA1;
constexpr GLenum UPPER_LEFT = 0x8CA2;
constexpr GLenum NEGATIVE_ONE_TO_ONE = 0x935E;

/// The driver's function for it, found once: the same for every context of the process.
ClipControl clipControl() {
    static const auto found = reinterpret_cast<ClipControl>(eglGetProcAddress("glClipControlEXT"));
    return found;
}

} // namespace

int toPixel(double coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The space added to both sides lets the last name in the list match, and keeps a name from
    // matching the mere beginning of a longer one.
    return all != nullptr && (std::string(all) + ' ').find(std::string(name) + ' ') != std::string::npos;
}

bool canDrawFromTheTop() {
    // EGL may hand out an address for a function that the context does not support, so the
    // extension is asked for as well.
    return clipControl() != nullptr && hasExtension("GL_EXT_clip_control");
}

void drawFromTheTop(bool fromTop) {
    clipControl()(fromTop ? UPPER_LEFT : LOWER_LEFT, NEGATIVE_ONE_TO_ONE);
}

unsigned makeProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes with its program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes the link fail, so this one test covers both.
    if (linked == GL_FALSE) {
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver cannot run OpenGL ES 3.0 shaders.");
    }
    return program;
}

} // namespace platform
