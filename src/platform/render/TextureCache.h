#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Object.h"

#include <memory>
#include <unordered_map>

namespace platform {

class PixelBuffer;
struct TileCover;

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

    /// Has the driver unpack compressed pixels a band at a time and copies each band into a plain texture, so that
    /// it keeps no compressed copy, and the pixels are exactly those that it would unpack from the whole.
    class Unpacker {
    public:
        Unpacker();
        ~Unpacker();
        Unpacker(const Unpacker&) = delete;
        Unpacker& operator=(const Unpacker&) = delete;

        /// Fills the texture `into` from the buffer's blocks, which are of that OpenGL format, and maps its tiles.
        TileCover unpack(const PixelBuffer& buffer, unsigned format, unsigned into) const;

    private:
        unsigned program;
        int topAt = 0;
        unsigned vertexArray = 0;
        unsigned framebuffer = 0;
    };

    /// Makes the pixels again first, when they were let go, and lets them go again after.
    void upload(PixelBuffer& buffer, unsigned name);

    std::unordered_map<std::uint64_t, Entry> entries;
    bool driverReadsAstc;
    /// Whether the driver samples compressed pixels as they are, rather than keeping them beside its own unpacking.
    bool driverKeepsAstc;
    std::unique_ptr<Unpacker> unpacker;
};

/// Red, green, blue, alpha bytes of a compressed buffer, for drivers that cannot read it themselves.
Bytes decodeAstc(const PixelBuffer& buffer);

} // namespace platform
