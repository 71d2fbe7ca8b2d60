#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/display/Texture.h"

#include <GLES3/gl3.h>
#include <astcenc.h>

#include <algorithm>
#include <array>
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

bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all != nullptr && std::string_view(all).find(name) != std::string_view::npos;
}

void check(astcenc_error status) {
    if (status != ASTCENC_SUCCESS) {
        throw std::runtime_error(std::string("A texture cannot be decoded: ") + astcenc_get_error_string(status));
    }
}

} // namespace

Bytes decodeAstc(const PixelBuffer& buffer) {
    astcenc_config config{};
    check(astcenc_config_init(ASTCENC_PRF_LDR, buffer.blockWidth, buffer.blockHeight, 1, ASTCENC_PRE_FASTEST,
                              ASTCENC_FLG_DECOMPRESS_ONLY, &config));
    astcenc_context* made = nullptr;
    check(astcenc_context_alloc(&config, 1, &made));
    const std::unique_ptr<astcenc_context, void (*)(astcenc_context*)> context(made, astcenc_context_free);

    Bytes pixels(static_cast<size_t>(buffer.width) * buffer.height * 4);
    void* slice = pixels.data();
    astcenc_image image{static_cast<unsigned>(buffer.width), static_cast<unsigned>(buffer.height), 1, ASTCENC_TYPE_U8,
                        &slice};
    const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    check(astcenc_decompress_image(context.get(), buffer.data.data(), buffer.data.size(), &image, &swizzle, 0));
    return pixels;
}

TextureCache::TextureCache() : driverReadsAstc(hasExtension("GL_KHR_texture_compression_astc_ldr")) {}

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
    if (std::exchange(entry.version, buffer.version) != buffer.version || isNew) {
        upload(buffer);
    }
}

void TextureCache::upload(PixelBuffer& buffer) const {
    if (buffer.data.empty() && buffer.refill) {
        try {
            buffer.data = buffer.refill();
        } catch (const std::exception& error) {
            Log::warning(std::string("A picture cannot be made again: ") + error.what());
        }
        if (buffer.data.empty()) {
            buffer.refill = nullptr;
        }
    }
    if (buffer.data.empty()) {
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto uploadPlain = [&](const Bytes& pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, buffer.width, buffer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    };
    const auto* const block = std::ranges::find(ASTC_BLOCKS, std::pair(buffer.blockWidth, buffer.blockHeight));
    if (buffer.blockWidth == 0) {
        uploadPlain(buffer.data);
    } else if (driverReadsAstc && block != ASTC_BLOCKS.end()) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, FIRST_ASTC_FORMAT + (block - ASTC_BLOCKS.begin()), buffer.width,
                               buffer.height, 0, static_cast<GLsizei>(buffer.data.size()), buffer.data.data());
    } else {
        uploadPlain(decodeAstc(buffer));
    }
    if (buffer.refill) {
        buffer.data = Bytes();
    }
}

void TextureCache::sweep() {
    std::erase_if(entries, [](const auto& item) {
        const Entry& entry = item.second;
        const bool stale = !entry.buffer || entry.buffer->get_isDisposed();
        if (stale) {
            glDeleteTextures(1, &entry.name);
        }
        return stale;
    });
}

} // namespace platform
