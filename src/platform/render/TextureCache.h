#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Object.h"

#include <unordered_map>

namespace platform {

class PixelBuffer;

/// The OpenGL textures of the pixel buffers, made when first needed and freed with their buffers.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Uploads the buffer if it is new or has changed, and leaves its texture bound.
    void bind(PixelBuffer& buffer);
    /// Frees the textures whose buffers are gone or disposed.
    void sweep();

private:
    struct Entry {
        Weak<PixelBuffer> buffer;
        unsigned version = 0;
        unsigned name = 0;
    };

    /// Makes the pixels again first, when they were let go, and lets them go again after.
    void upload(PixelBuffer& buffer) const;

    std::unordered_map<std::uint64_t, Entry> entries;
    bool driverReadsAstc;
};

/// Red, green, blue, alpha bytes of a compressed buffer, for drivers that cannot read it themselves.
Bytes decodeAstc(const PixelBuffer& buffer);

} // namespace platform
