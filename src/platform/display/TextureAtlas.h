#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>

namespace platform {

struct Xml;

/// Named regions of one texture.
class TextureAtlas : public Object {
public:
    /// Reads the description's `SubTexture` children, which measure in pixels.
    TextureAtlas(const Ref<Texture>& texture, const Xml& description);

    /// Null for an unknown name. The region's own name is `name` without its file extension.
    Ref<Texture> getTexture(std::string_view name) const;
    /// Forgets the regions and frees the texture.
    void dispose();

private:
    Ref<Texture> whole;
    std::map<std::string, Ref<Texture>, std::less<>> regions;
};

} // namespace platform
