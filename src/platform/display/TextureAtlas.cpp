/*
 * Cuts one texture into named regions from an XML description, hands them out by name, and lets go
 * of them all together with the texture.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/base/Xml.h"

namespace platform {

TextureAtlas::TextureAtlas(const Ref<Texture>& texture, const Xml& description) : whole(texture) {
    const Matrix toPoints = Matrix::scaling(1 / texture->get_scale(), 1 / texture->get_scale());
    for (const Xml& region : description.children) {
        if (region.name == "SubTexture") {
            const std::string name(region.attribute("name"));
            const Rectangle pixels(region.number("x"), region.number("y"), region.number("width"),
                                   region.number("height"));
            // The key keeps the extension and the region's own name drops it: "hero.png" is looked
            // up whole, but the region is called "hero". At scale 2, a region 100 pixels wide
            // becomes 50 points.
            regions[name] = texture->region(toPoints.apply(pixels), name.substr(0, name.rfind('.')));
        }
    }
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions.find(name);
    return found == regions.end() ? nullptr : found->second;
}

void TextureAtlas::dispose() {
    regions.clear();
    whole->dispose();
}

} // namespace platform
