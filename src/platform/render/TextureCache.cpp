/*
 * Keeps one OpenGL texture for each pixel buffer, found by the buffer's serial, and fills it again
 * when the buffer's version changes. `bind` finds or makes the texture and has `upload` choose a
 * way: plain pixels as they are, compressed blocks kept by the driver, blocks unpacked by the
 * driver in bands, or blocks decoded on the processor. The last two also map the buffer's tile
 * cover, as they have plain pixels at hand. All of it, the destructor included, calls OpenGL and
 * so needs the context to be current.
 */
#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/display/Texture.h"
#include "platform/render/Program.h"

#include <GLES3/gl3.h>
#include <astcenc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace platform {

namespace {

/// The block sizes in the order of their OpenGL formats, which begin at `FIRST_ASTC_FORMAT`.
constexpr std::array<std::pair<int, int>, 14> ASTC_BLOCKS = {{{4, 4},
                                                              {5, 4},
                                                              {5, 5},
                                                              {6, 5},
                                                              {6, 6},
                                                              {8, 5},
                                                              {8, 6},
                                                              {8, 8},
                                                              {10, 5},
                                                              {10, 6},
                                                              {10, 8},
                                                              {10, 10},
                                                              {12, 10},
                                                              {12, 12}}};
constexpr GLenum FIRST_ASTC_FORMAT = 0x93B0;
constexpr size_t ASTC_BLOCK_BYTES = 16;
/// The rows of a band of pixels on its way to a texture: about three megabytes of plain pixels for the widest atlas.
constexpr int BAND_ROWS = 256;

/// The rows of a band: whole rows of blocks, and of tiles, so that each band maps tiles of its own.
int bandHeight(const PixelBuffer& buffer) {
    // The least common multiple puts each band's start on a block edge and a tile edge at once. If
    // tiles were 16 rows high, blocks of 10 rows would give 80, and a band would be 3 times that,
    // 240 rows.
    const int rows = std::lcm(buffer.blockHeight, TileCover::SIZE);
    // At least one multiple is taken even if it exceeds `BAND_ROWS`, and a picture lower than a
    // band is a single band of its own height.
    return std::min(std::max(1, BAND_ROWS / rows) * rows, buffer.height);
}

/// Copies the band texture, whose first row lands on row `top` of the target, pixel for pixel.
constexpr const char* BAND_FRAGMENTS = R"(#version 300 es
precision highp float;
uniform highp sampler2D band;
uniform int top;
out vec4 result;
void main() { result = texelFetch(band, ivec2(gl_FragCoord.x, int(gl_FragCoord.y) - top), 0); })";

/// A renderer without a graphics processor reads compressed textures by unpacking them whole, and keeps the
/// compressed copy beside the plain one.
bool isSoftwareRenderer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a name from the driver, the renderer counts as a hardware one.
    const std::string_view name = renderer != nullptr ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

void check(astcenc_error status) {
    if (status != ASTCENC_SUCCESS) {
        throw std::runtime_error(std::string("A texture cannot be decoded: ") + astcenc_get_error_string(status));
    }
}

/// The state that copying a band changes, put back as it was, since uploads happen in the middle of painting.
class SavedState {
public:
    // Texture bindings are not among what is saved: `unpack` itself leaves the texture that it
    // filled bound.
    SavedState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        blending = glIsEnabled(GL_BLEND) == GL_TRUE;
        scissoring = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    }
    ~SavedState() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glActiveTexture(unit);
        (blending ? glEnable : glDisable)(GL_BLEND);
        (scissoring ? glEnable : glDisable)(GL_SCISSOR_TEST);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    GLint drawFramebuffer = 0;
    GLint readFramebuffer = 0;
    std::array<GLint, 4> viewport{};
    GLint program = 0;
    GLint vertexArray = 0;
    GLint unit = 0;
    bool blending = false;
    bool scissoring = false;
};

} // namespace

TextureCache::Unpacker::Unpacker() : program(makeProgram(COVERING_VERTICES, BAND_FRAGMENTS)) {
    topAt = glGetUniformLocation(program, "top");
    // Stays empty, since the covering triangle takes its corners from `gl_VertexID`; a painter's
    // vertex array would bring its own attributes into the draw.
    glGenVertexArrays(1, &vertexArray);
    glGenFramebuffers(1, &framebuffer);
}

TextureCache::Unpacker::~Unpacker() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

TileCover TextureCache::Unpacker::unpack(const PixelBuffer& buffer, unsigned format, unsigned into) const {
    const SavedState saved;
    glBindTexture(GL_TEXTURE_2D, into);
    // Only reserves the storage; the bands drawn below fill it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, buffer.width, buffer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // This target binds the framebuffer for drawing and for reading, and `glReadPixels` below
    // needs the second.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into, 0);
    // Blending would mix the band with the undefined content of the new storage, and a scissor
    // left on would cut it.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    // The `band` sampler is never set, so it keeps its default of unit 0, and the band's texture
    // must be bound there.
    glActiveTexture(GL_TEXTURE0);
    GLuint band = 0;
    glGenTextures(1, &band);
    glBindTexture(GL_TEXTURE_2D, band);
    // The default filter expects mipmaps, without which the texture would be incomplete and could
    // not be read.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Blocks are independent of each other, so a band of whole block rows unpacks as it would within the whole. The
    // band's texture is made once and filled anew for each band, and each band is read back to map its tiles.
    const int rowsABand = bandHeight(buffer);
    // Rounded up, since a partly used block is stored whole: 100 pixels in blocks of 8 take 13
    // columns.
    const size_t columns = (buffer.width + buffer.blockWidth - 1) / buffer.blockWidth;
    TileCover cover;
    cover.reset(buffer.width, buffer.height, buffer.version);
    Bytes unpacked(static_cast<size_t>(buffer.width) * rowsABand * 4);
    for (int top = 0; top < buffer.height; top += rowsABand) {
        // The last band holds what is left: 600 rows in bands of 240 give 240, 240 and 120.
        const int high = std::min(rowsABand, buffer.height - top);
        const int rows = (high + buffer.blockHeight - 1) / buffer.blockHeight;
        // The division is exact, because every band after the first starts at a multiple of the
        // block height.
        const auto* const blocks =
            buffer.data.data() + static_cast<size_t>(top / buffer.blockHeight) * columns * ASTC_BLOCK_BYTES;
        const auto size = static_cast<GLsizei>(static_cast<size_t>(rows) * columns * ASTC_BLOCK_BYTES);
        // The first band is always a full one, so its size in bytes fits the storage made here,
        // which the later bands reuse.
        if (top == 0) {
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, buffer.width, rowsABand, 0, size, blocks);
        } else {
            // The height is given in whole blocks, as OpenGL demands of a part that ends short of
            // the texture's edge: 88 rows left in blocks of 10 are sent as 90. The surplus rows
            // are never drawn.
            glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, buffer.width, rows * buffer.blockHeight, format, size,
                                      blocks);
        }
        glUniform1i(topAt, top);
        // The viewport confines the covering triangle to this band's rows, and the shader takes
        // `top` off again: with `top` at 240, row 240 of the target reads row 0 of the band.
        glViewport(0, top, buffer.width, high);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glReadPixels(0, top, buffer.width, high, GL_RGBA, GL_UNSIGNED_BYTE, unpacked.data());
        // The pixels begin at the band's first row, while the tile rows count from the top of the
        // picture. The end is rounded up to take in a last tile that is only partly filled.
        cover.map(unpacked.data(), buffer.width, buffer.height, {0, cover.columns},
                  {top / TileCover::SIZE, (top + high + TileCover::SIZE - 1) / TileCover::SIZE});
    }
    // The band's pixels go now rather than waiting for the next texture.
    glDeleteTextures(1, &band);
    // While it stayed attached to this framebuffer, the texture's memory would outlive its
    // deletion.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // Deleting the band left no texture bound to the unit, and `upload` promises its caller the
    // filled one.
    glBindTexture(GL_TEXTURE_2D, into);
    return cover;
}

Bytes decodeAstc(const PixelBuffer& buffer) {
    astcenc_config config{};
    check(astcenc_config_init(ASTCENC_PRF_LDR, buffer.blockWidth, buffer.blockHeight, 1, ASTCENC_PRE_FASTEST,
                              ASTCENC_FLG_DECOMPRESS_ONLY, &config));
    astcenc_context* made = nullptr;
    check(astcenc_context_alloc(&config, 1, &made));
    // Owned from here on, so that the context is freed even when the check of the decoding throws.
    const std::unique_ptr<astcenc_context, void (*)(astcenc_context*)> context(made, astcenc_context_free);

    Bytes pixels(static_cast<size_t>(buffer.width) * buffer.height * 4);
    // The library takes an array of slices, and a flat picture has just one.
    void* slice = pixels.data();
    astcenc_image image{static_cast<unsigned>(buffer.width), static_cast<unsigned>(buffer.height), 1, ASTCENC_TYPE_U8,
                        &slice};
    const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    check(astcenc_decompress_image(context.get(), buffer.data.data(), buffer.data.size(), &image, &swizzle, 0));
    return pixels;
}

TextureCache::TextureCache()
    : driverReadsAstc(hasExtension("GL_KHR_texture_compression_astc_ldr")), driverKeepsAstc(!isSoftwareRenderer()) {}

TextureCache::~TextureCache() {
    for (const auto& [serial, entry] : entries) {
        glDeleteTextures(1, &entry.name);
    }
}

void TextureCache::bind(PixelBuffer& buffer) {
    const auto [found, isNew] = entries.try_emplace(buffer.serial);
    Entry& entry = found->second;
    if (isNew) {
        entry.buffer = &buffer;
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // The exchange stands first so that it also runs for a new entry; otherwise the version would
    // go unrecorded and the next `bind` could upload again. `isNew` is needed too, as a buffer
    // whose version is 0 equals the entry's initial value.
    if (std::exchange(entry.version, buffer.version) != buffer.version || isNew) {
        upload(buffer, entry.name);
    }
}

void TextureCache::upload(PixelBuffer& buffer, unsigned name) {
    if (buffer.data.empty() && buffer.refill) {
        try {
            buffer.data = buffer.refill();
        } catch (const std::exception& error) {
            Log::warning(std::string("A picture cannot be made again: ") + error.what());
        }
        // A refill that threw or gave nothing is dropped, so that it is not tried and logged again
        // at later uploads.
        if (buffer.data.empty()) {
            buffer.refill = nullptr;
        }
    }
    // With no pixels to be had, the texture keeps whatever it held before, which is nothing for a
    // new one.
    if (buffer.data.empty()) {
        return;
    }
    // No mipmaps are made, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto uploadPlain = [&](const Bytes& pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, buffer.width, buffer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    };
    const auto* const block = std::ranges::find(ASTC_BLOCKS, std::pair(buffer.blockWidth, buffer.blockHeight));
    // A block width of 0 marks plain pixels.
    if (buffer.blockWidth == 0) {
        uploadPlain(buffer.data);
    } else if (driverReadsAstc && block != ASTC_BLOCKS.end()) {
        // The place in the table is the offset of the format: blocks of 6 by 6 are at index 4,
        // which gives 0x93B4.
        const GLenum format = FIRST_ASTC_FORMAT + (block - ASTC_BLOCKS.begin());
        // The driver takes the blocks as they are here, so no plain pixels exist to map and the
        // cover is left alone.
        if (driverKeepsAstc) {
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, buffer.width, buffer.height, 0,
                                   static_cast<GLsizei>(buffer.data.size()), buffer.data.data());
        } else {
            // Made at the first need, so that a driver that never unpacks in bands costs no
            // program or framebuffer.
            if (!unpacker) {
                unpacker = std::make_unique<Unpacker>();
            }
            buffer.cover = unpacker->unpack(buffer, format, name);
        }
    } else {
        const Bytes pixels = decodeAstc(buffer);
        uploadPlain(pixels);
        buffer.cover.reset(buffer.width, buffer.height, buffer.version);
        buffer.cover.map(pixels.data(), buffer.width, buffer.height, {0, buffer.cover.columns}, {0, buffer.cover.rows});
    }
    // The texture now holds the picture, and `refill` can make the pixels again; a buffer without
    // one keeps its only copy.
    if (buffer.refill) {
        buffer.data = Bytes();
    }
}

void TextureCache::sweep() {
    std::erase_if(entries, [](const auto& item) {
        const Entry& entry = item.second;
        const bool stale = !entry.buffer || entry.buffer->get_isDisposed();
        // The name must be freed inside the test, because the entry that holds it is erased as
        // soon as this returns true.
        if (stale) {
            glDeleteTextures(1, &entry.name);
        }
        return stale;
    });
}

} // namespace platform
