#include "game/asset/AtlasTextureLoader.h"

#include "platform/display/TextureAtlas.h"

namespace game {

AtlasTextureLoader::AtlasTextureLoader(const Bytes& description, Bytes compressed)
    : xml(Xml::parse(asText(description))), byte(std::move(compressed)) {}

bool AtlasTextureLoader::load(double scale) {
    if (isLoading) {
        return false;
    }
    isLoading = true;
    // The texture keeps the compressed data from here on, so that it can refill a lost context.
    texture = Texture::fromCompressed(std::exchange(byte, {}), scale, bind(this, &AtlasTextureLoader::loadComplete));
    return true;
}

void AtlasTextureLoader::loadComplete() {
    atlas = make<TextureAtlas>(texture, std::exchange(xml, {}));
    isLoaded = true;
}

void AtlasTextureLoader::dispose() {
    if (atlas) {
        atlas->dispose();
    } else if (texture) {
        texture->dispose();
    }
    atlas = nullptr;
    texture = nullptr;
    byte = Bytes();
}

} // namespace game
