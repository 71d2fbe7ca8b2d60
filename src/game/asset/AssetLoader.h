#pragma once

#include "game/Prelude.h"
#include "game/asset/GetImage.h"
#include "game/asset/SpriteSheetType.h"

#include <array>

namespace game {

class AtlasTextureLoader;

/// Holds the interface's atlases and the two bitmap fonts. Every image that it gives is a new object; a picture that
/// does not exist gives an empty handle, by which callers choose their fallbacks.
class AssetLoader : public Object {
public:
    AssetLoader();

    /// One step of loading, to be called once a frame until it returns true.
    bool textureLoad();
    void dispose();

    /// A picture of the image name table.
    Ref<Image> image(std::string_view name) const;
    /// One of the frames and lines that the sliced widgets stretch.
    Ref<Texture> texture(std::string_view name) const;
    Ref<Image> getImage(SpriteSheetType sheet, std::string_view name) const;
    Ref<Texture> getTexture(SpriteSheetType sheet, std::string_view name) const;

    /// Icons; `type` is "_n" or, for the disabled look, "_h". A card is named by its kind, not its identifier.
    Ref<Image> itemImage(int id, std::string_view type = "_n") const;
    Ref<Image> cardImage(int id, std::string_view type = "_n") const;
    Ref<Image> toolImage(int id, std::string_view type = "_n") const;

    /// The small digits "0" to "9", and the large "0" to "10".
    Ref<Image> bitmapNumberMini(std::string_view digits) const;
    Ref<Image> bitmapNumber(std::string_view digits) const;

    const GetImage& get_imageTable() const { return imageTable; }

    /// Remembers a picture that a screen wanted and got no art for, where it drew a fallback or nothing instead.
    void noteMissing(std::string_view name) const;
    /// Those pictures, each once, in the order that they were first wanted.
    const std::vector<std::string>& get_missingPictures() const { return missingPictures; }

    /// Empty until loading has ended.
    Ref<BitmapFont> bitmapFont;
    Ref<BitmapFont> bitmapFont2;

private:
    Ref<Image> numberImage(std::string_view family, std::string_view digits, int largest) const;

    std::array<Ref<AtlasTextureLoader>, 11> loaders;
    GetImage imageTable;
    mutable std::vector<std::string> missingPictures;
};

} // namespace game
