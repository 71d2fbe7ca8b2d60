/*
 * Turns the chip rectangles of the library into an atlas description, cuts the sheet by it and
 * hands out images by name. A stage must set its texture before images can be found. Images are
 * made on first request and then shared from the cache, which lives only as long as the atlas it
 * was filled from.
 */
#include "game/isoFieldLibrary/block/Parts.h"

#include "game/mapEditor/data/field/FieldMapData.h"
#include "game/mapEditor/data/field/FieldMapLibrarySaveData.h"
#include "game/mapEditor/data/field/FieldMapSaveData.h"
#include "game/mapEditor/data/image/ChipImageData.h"
#include "platform/base/Text.h"
#include "platform/base/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace game {

Parts::Parts() {
    if (instance) {
        throw std::logic_error("Error Partsのインスタンスは一つしか作れません。");
    }
    instance = this;
}

void Parts::setTexture(const Ref<Texture>& baseTexture, const FieldMapSaveData& fieldData,
                       const FieldMapLibrarySaveData& libraryData) {
    // Drops the old atlas and its images first; otherwise a name used by both stages would still
    // give the cached image of the previous sheet.
    dispose();
    Xml description{.name = "TextureAtlas", .attributes = {{"imagePath", fieldData.fieldMapData->idName + ".png"}}};
    for (const auto& [key, chipImageData] : libraryData.imageChipMap) {
        setSubElement(description, *chipImageData);
    }
    atlas = make<TextureAtlas>(baseTexture, description);
}

void Parts::setAtfTexture(const Bytes& sheet, const FieldMapSaveData& fieldData,
                          const FieldMapLibrarySaveData& libraryData) {
    setTexture(Texture::fromCompressed(sheet), fieldData, libraryData);
}

void Parts::setSubElement(Xml& xml, const ChipImageData& chipImageData) {
    const Rectangle& rect = chipImageData.rect;
    xml.children.push_back({.name = "SubTexture",
                            .attributes = {{"name", chipImageData.instanceName},
                                           {"x", text::fromNumber(rect.x)},
                                           {"y", text::fromNumber(rect.y)},
                                           {"width", text::fromNumber(rect.width)},
                                           {"height", text::fromNumber(rect.height)}}});
}

Ref<Image> Parts::image(const std::string& name) {
    if (const auto cached = partsMap.find(name); cached != partsMap.end()) {
        // Callers share this image, so a position set on it stays until someone moves it again.
        // Place it right before use, as Chunk does with its crowding mark.
        return cached->second;
    }
    const Ref<Texture> region = atlas ? atlas->getTexture(name) : nullptr;
    if (!region || region->get_width() <= 0 || region->get_height() <= 0) {
        // A miss is not cached, so the same name is looked up afresh next time.
        return nullptr;
    }
    return partsMap[name] = make<Image>(region);
}

void Parts::dispose() {
    partsMap.clear();
    disposeHeld(atlas);
}

} // namespace game
