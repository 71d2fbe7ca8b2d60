/*
 * Shows a whole texture at its own size, holding a reference to it and asking it for the buffer on
 * each call.
 */
#include "platform/display/Image.h"

#include "platform/display/Texture.h"

namespace platform {

// The base is built before the member, so it must read the parameter.
Image::Image(const Ref<Texture>& shownTexture)
    : Quad(shownTexture->get_width(), shownTexture->get_height(),
           shownTexture->coordinates({0, 0, shownTexture->get_width(), shownTexture->get_height()})),
      texture(shownTexture) {}

PixelBuffer* Image::get_buffer() const {
    return texture->get_buffer();
}

} // namespace platform
