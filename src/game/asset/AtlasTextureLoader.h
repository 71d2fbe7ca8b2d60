#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"
#include "platform/base/Xml.h"

#include <functional>

namespace platform {
class TextureAtlas;
} // namespace platform

namespace game {

/// One atlas on its way from its two files to the graphics processor.
class AtlasTextureLoader : public Object {
public:
    /// `reread` gives the compressed data again, for a lost context.
    AtlasTextureLoader(const Bytes& description, Bytes compressed, std::function<Bytes()> reread);

    /// Starts the upload; false when it has been started before.
    bool load(double scale = 1);
    void dispose();

    bool isLoaded = false;
    /// Empty until the upload has begun, and until it has ended.
    Ref<Texture> texture;
    Ref<TextureAtlas> atlas;

private:
    void loadComplete();

    Xml xml;
    /// The installed texture file's bytes, until the upload begins; from then on the file itself stands for them.
    Bytes byte;
    std::function<Bytes()> reread;
    bool isLoading = false;
};

} // namespace game
