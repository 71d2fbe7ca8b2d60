#pragma once

namespace platform {

/// The vertices of one triangle that covers the whole target, drawn with three vertices and no buffer.
constexpr const char* COVERING_VERTICES = R"(#version 300 es
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";

/// Compiles and links an OpenGL ES program; throws, with one line for the player, when the driver cannot run it.
unsigned makeProgram(const char* vertexSource, const char* fragmentSource);

} // namespace platform
