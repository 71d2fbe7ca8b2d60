/*
 * Makes a texture and its image from a background's bytes, dropping the previous pair first. The
 * two are made and disposed together, so testing the texture covers both.
 */
#include "game/model/loaders/BitmapLoader.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

#include <stdexcept>

namespace game {

void BitmapLoader::setData(const Bytes& value, std::function<Bytes()> reread) {
    dispose();
    if (!value.empty()) {
        texture = reread ? Texture::fromCompressedFile(value, std::move(reread)) : Texture::fromCompressed(value);
    }
    complete();
}

void BitmapLoader::setBitmap(const Bytes& value) {
    dispose();
    try {
        texture = Texture::fromPng(value);
    } catch (const std::runtime_error&) {
        // The former image is already gone here, and no event follows.
        return;
    }
    complete();
}

void BitmapLoader::complete() {
    if (texture) {
        image = make<Image>(texture);
    }
    dispatchEvent(Event::COMPLETE);
}

void BitmapLoader::dispose() {
    if (texture) {
        texture->dispose();
        image->dispose();
    }
    texture = nullptr;
    image = nullptr;
}

} // namespace game
