#pragma once

#include "platform/display/Quad.h"

namespace platform {

class Texture;

/// A texture at its own size, tinted by the quad's colour and touched by its whole rectangle.
class Image : public Quad {
public:
    explicit Image(const Ref<Texture>& shownTexture);

    const Ref<Texture>& get_texture() const { return texture; }
    PixelBuffer* get_buffer() const override;

private:
    Ref<Texture> texture;
};

} // namespace platform
