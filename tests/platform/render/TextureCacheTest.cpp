#include "platform/render/TextureCache.h"
#include "platform/base/File.h"
#include "platform/display/Texture.h"
#include "platform/render/OffscreenContext.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view COPY_VERTICES = R"(#version 300 es
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(corner * 4.0 - 1.0, 0.0, 1.0);
})";
constexpr std::string_view COPY_PIXELS = R"(#version 300 es
precision highp float;
uniform highp sampler2D source;
out vec4 color;
void main() {
    color = texelFetch(source, ivec2(gl_FragCoord.xy), 0);
})";

/// The block sizes of the shipped textures, with the driver's names of their formats.
constexpr std::array<std::pair<std::pair<int, int>, GLenum>, 2> FORMATS = {{{{4, 4}, 0x93B0}, {{5, 5}, 0x93B2}}};

unsigned compile(GLenum type, std::string_view source) {
    const unsigned shader = glCreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    return shader;
}

/// Copies the bound texture pixel for pixel into a framebuffer of its size and reads it back.
Bytes readBack(int width, int height) {
    const unsigned program = glCreateProgram();
    const unsigned vertices = compile(GL_VERTEX_SHADER, COPY_VERTICES);
    const unsigned pixels = compile(GL_FRAGMENT_SHADER, COPY_PIXELS);
    glAttachShader(program, vertices);
    glAttachShader(program, pixels);
    glLinkProgram(program);
    unsigned target = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    unsigned frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Bytes read(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &target);
    glUseProgram(0);
    glDeleteProgram(program);
    glDeleteShader(vertices);
    glDeleteShader(pixels);
    return read;
}

size_t differingBytes(const Bytes& one, const Bytes& other) {
    if (one == other) {
        return 0;
    }
    size_t differing = one.size() > other.size() ? one.size() - other.size() : other.size() - one.size();
    for (size_t i = 0; i < std::min(one.size(), other.size()); ++i) {
        differing += one[i] != other[i] ? 1 : 0;
    }
    return differing;
}

// Where the driver would unpack compressed textures itself, they are unpacked before the upload instead, so that it
// does not keep a compressed copy besides. The pictures must not change for that: each shipped compressed texture,
// uploaded as the game uploads it, reads back as the driver's own unpacking of the same file does, and has its tiles
// mapped.
TEST(TextureCache, UnpacksEveryCompressedTextureAsTheDriverDoes) {
    const OffscreenContext context;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr ||
        std::string_view(extensions).find("GL_KHR_texture_compression_astc_ldr") == std::string_view::npos) {
        GTEST_SKIP() << "The driver cannot read compressed textures.";
    }
    int files = 0;
    for (const auto& folder : {"atlas", "map"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(TALVESSA_RESOURCES) / folder)) {
            if (entry.path().extension() != ".astc") {
                continue;
            }
            ++files;
            Object::collect();
            const Ref<Texture> texture = Texture::fromCompressed(file::read(entry.path()));
            PixelBuffer& buffer = *texture->get_buffer();

            const auto format = std::ranges::find(FORMATS, std::pair(buffer.blockWidth, buffer.blockHeight),
                                                  &std::pair<std::pair<int, int>, GLenum>::first);
            ASSERT_NE(format, FORMATS.end()) << entry.path() << " has blocks of an unknown size.";
            unsigned driversOwn = 0;
            glGenTextures(1, &driversOwn);
            glBindTexture(GL_TEXTURE_2D, driversOwn);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, format->second, buffer.width, buffer.height, 0,
                                   static_cast<GLsizei>(buffer.data.size()), buffer.data.data());
            ASSERT_EQ(glGetError(), GL_NO_ERROR) << entry.path();
            const Bytes unpackedThere = readBack(buffer.width, buffer.height);
            glDeleteTextures(1, &driversOwn);

            TextureCache cache;
            cache.bind(buffer);
            EXPECT_EQ(glGetError(), GL_NO_ERROR) << entry.path();
            const Bytes unpackedHere = readBack(buffer.width, buffer.height);
            EXPECT_EQ(differingBytes(unpackedHere, unpackedThere), 0) << entry.path();

            // The tiles are mapped on the way, as they would be from the unpacked pixels.
            PixelBuffer seen;
            seen.width = buffer.width;
            seen.height = buffer.height;
            seen.data = unpackedThere;
            seen.mapCover();
            EXPECT_TRUE(buffer.cover.kinds == seen.cover.kinds) << entry.path();
            EXPECT_EQ(buffer.cover.version, buffer.version) << entry.path();
        }
        Object::collect();
    }
    EXPECT_GT(files, 10);
}

} // namespace
} // namespace platform
