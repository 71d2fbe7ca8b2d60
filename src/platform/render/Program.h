#pragma once

#include <string_view>

namespace platform {

/// The vertices of one triangle that covers the whole target, drawn with three vertices and no buffer.
constexpr const char* COVERING_VERTICES = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

/// Compiles and links an OpenGL ES program; throws, with one line for the player, when the driver cannot run it.
unsigned makeProgram(const char* vertexSource, const char* fragmentSource);

/// The whole pixel nearest to a coordinate of a target, as OpenGL ES takes it.
int toPixel(double coordinate);

/// Whether the context's driver offers the extension of that name.
bool hasExtension(std::string_view name);
/// Whether the driver can put the origin of what is drawn at the top of the target, as `drawFromTheTop` does.
bool canDrawFromTheTop();
/// With `fromTop`, what is drawn at the origin lands on the target's top row rather than its bottom one: a window's own
/// framebuffer then holds the picture as a layer holds it, row for row. The default is the bottom.
void drawFromTheTop(bool fromTop);

} // namespace platform
