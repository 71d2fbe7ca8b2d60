#include "game/asset/AtlasTextureLoader.h"

#include "platform/display/TextureAtlas.h"

namespace game {

AtlasTextureLoader::AtlasTextureLoader(const Bytes& description, Bytes compressed, std::function<Bytes()> reread)
    : xml(Xml::parse(asText(description))), byte(std::move(compressed)), reread(std::move(reread)) {}

bool AtlasTextureLoader::load(double scale) {
    if (isLoading) {
        return false;
    }
    isLoading = true;
    // The compressed data is let go once the graphics processor holds it; the installed file is that data, and a lost
    // context reads it again.
    texture = Texture::fromCompressedFile(std::exchange(byte, {}), reread, scale,
                                          bind(this, &AtlasTextureLoader::loadComplete));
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
    reread = nullptr;
}

} // namespace game
