#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"

#include <map>

namespace platform {
class TextureAtlas;
struct Xml;
} // namespace platform

namespace game {

class ChipImageData;
class FieldMapLibrarySaveData;
class FieldMapSaveData;

/// The atlas of the present stage's chips, with one cached image for each name that has been asked for.
class Parts : public Object {
public:
    /// Becomes `instance`; throws when there is one already.
    Parts();

    /// Cuts the chip sheet as the library says. The sheet's pixels are freed with the atlas.
    void setTexture(const Ref<Texture>& baseTexture, const FieldMapSaveData& fieldData,
                    const FieldMapLibrarySaveData& libraryData);
    /// The same for a sheet that is a compressed texture.
    void setAtfTexture(const Bytes& sheet, const FieldMapSaveData& fieldData,
                       const FieldMapLibrarySaveData& libraryData);

    /// Null without an atlas, and for a name with no region or an empty one.
    Ref<Image> image(const std::string& name);
    Ref<Image> testImage(const std::string& name) { return image(name); }
    void dispose();

    static inline constinit Ref<Parts> instance;

private:
    static void setSubElement(Xml& xml, const ChipImageData& chipImageData);

    std::map<std::string, Ref<Image>> partsMap;
    Ref<TextureAtlas> atlas;
};

} // namespace game
