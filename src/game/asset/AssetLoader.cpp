/*
 * Finds pictures by name in a set of texture atlases. Construction reads the image name table and
 * both files of each atlas; textureLoad then uploads the atlases one after another and builds the
 * two fonts last. A lookup goes from an icon or table name through getImage to getTexture, which
 * maps the sheet to a slot in `loaders`. Until a slot's upload has ended, and again after dispose,
 * lookups in it come back empty.
 */
#include "game/asset/AssetLoader.h"

#include "game/asset/AtlasTextureLoader.h"
#include "game/common/Enumeration.h"
#include "game/core/GameConfig.h"
#include "game/model/types/ItemId.h"
#include "game/view/systemui/Splash.h"
#include "platform/base/Text.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace game {

namespace {

// Ties a slot in `loaders` to the files that fill it. The slot numbers must agree with
// SLOT_OF_SHEET, through which a sheet finds its atlas.
struct AtlasFiles {
    int slot;
    /// What the names of the two files begin with, in the standard set and in the double-resolution set.
    const char* standard;
    const char* doubled;
};

/// The text atlas carries the fonts, and exists in one resolution only.
constexpr int TEXT_SLOT = 0;
constexpr AtlasFiles ATLASES[] = {
    {1, "Common", "Common2x"},
    {2, "MapSelector", "MapSelector2x"},
    {3, "MyHome", "MyHome2x"},
    {4, "Item", "Item2x"},
    {5, "HomeBase00", "HomeBase00_2x"},
    {6, "HomeBase01", "HomeBase01_2x"},
    {7, "HomeBase02", "HomeBase02_2x"},
    {8, "HomeBase03", "HomeBase03_2x"},
    {10, "Help", "Help2x"},
};
/// In the order of `SpriteSheetType`. Slot 9, the tutorial's, has no atlas.
constexpr std::array SLOT_OF_SHEET = {0, 1, 2, 1, 3, 1, 4, 5, 6, 7, 8, 9, 10};

// The ten atlases report 6, 9, 12 and so on up to 33 as their uploads start, and the fonts then
// report 39. The empty slot 9 takes no step.
constexpr int FIRST_PROGRESS = 6;
constexpr int PROGRESS_PER_ATLAS = 3;
constexpr int FONTS_PROGRESS = 39;

// These names are matched whole, so a look such as "_n" counts only where it is written out here.
constexpr std::string_view STRETCHED_PICTURES[] = {
    "CommonFrameBlue",
    "CommonFrameRed",
    "CommonFrameBlack",
    "CommonFrameBlue630x236",
    "CommonScrollBackGround",
    "CommonScrollBar",
    "BarOrderListFrameDefault",
    "BarOrderListFrameDefault_n",
    "BarOrderListFrameDefault_d",
    "BarOrderListFrameDefault_o",
    "BarOrderListFrameDefault_h",
    "BarOrderListFrameComplete",
    "EarthRouteMessageFrameBlue",
    "LaboTopTreeArrow02",
    "LaboRouletteCardLine",
    "LaboRouletteDistributionIconTypeA",
    "LaboRouletteDistributionIconTypeB",
    "LaboRouletteDistributionIconTypeC",
    "LaboRouletteDistributionIconTypeD",
};
/// The frames that serve as buttons come in each of these looks.
constexpr std::string_view BUTTON_FRAMES[] = {"CommonFrameBlue", "CommonFrameRed", "CommonFrameBlack",
                                              "CommonFrameBlueR10", "CommonFrameEvent"};
constexpr std::string_view BUTTON_LOOKS[] = {"_n", "_d", "_o", "_h", "_m"};

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Cuts the name at its last underscore, which stays with the look: "CommonFrameRed_d" gives
// "CommonFrameRed" and "_d". Without an underscore, min turns npos into the name's length, so the
// look is empty and matches nothing. A bare "CommonFrameEvent" is therefore refused, while a bare
// "CommonFrameRed" passes by the first list.
bool isStretched(std::string_view name) {
    const size_t look = std::min(name.rfind('_'), name.size());
    return isAmong(STRETCHED_PICTURES, name) ||
           (isAmong(BUTTON_FRAMES, name.substr(0, look)) && isAmong(BUTTON_LOOKS, name.substr(look)));
}

Bytes readAtlasFile(const std::string& name) {
    return Host::current().readResource("atlas/" + name);
}

// Two names are needed because the text atlas pairs TextXML.xml with FontImage.astc. The lambda
// keeps its own copy of the file name, since it may run long after this returns.
Ref<AtlasTextureLoader> makeLoader(const std::string& description, const std::string& image) {
    const std::string texture = image + "Image.astc";
    return make<AtlasTextureLoader>(readAtlasFile(description + "XML.xml"), readAtlasFile(texture),
                                    [texture] { return readAtlasFile(texture); });
}

Ref<BitmapFont> makeFont(const Ref<Texture>& glyphs, const std::string& name) {
    return make<BitmapFont>(glyphs, Xml::parse(asText(readAtlasFile(name + "XML.xml"))));
}

// Pads by keeping the last `digits` characters: 7 at three digits becomes "007". The number must
// not be negative and must fit, as 123 at two digits would become "23". Two zeros in front are
// enough for up to three digits.
std::string iconName(std::string_view family, int number, size_t digits, std::string_view look) {
    const std::string padded = "00" + std::to_string(number);
    return std::string(family) + padded.substr(padded.size() - digits) + std::string(look);
}

} // namespace

AssetLoader::AssetLoader() : imageTable(asText(readAtlasFile("ImageNames.txt"))) {
    loaders[TEXT_SLOT] = makeLoader("Text", "Font");
    for (const AtlasFiles& files : ATLASES) {
        // A display scale of 1 takes the double-resolution set.
        const char* name = GameConfig::DISPLAY_SCALE == 1 ? files.doubled : files.standard;
        loaders.at(files.slot) = makeLoader(name, name);
    }
}

bool AssetLoader::textureLoad() {
    int progress = FIRST_PROGRESS;
    for (const auto& loader : loaders) {
        if (!loader) {
            continue;
        }
        // Stopping at the first atlas that is not loaded keeps uploads to one at a time. The
        // loader's load is true only on the call that starts it, so frames spent waiting leave the
        // progress alone.
        if (!loader->isLoaded) {
            // Slots are compared by address, so the loop must go by reference. The text atlas has
            // a single resolution and loads at scale 1 whatever the display scale.
            if (loader->load(&loader == &loaders[TEXT_SLOT] ? 1 : GameConfig::DISPLAY_SCALE)) {
                GameConfig::splash->setProgress(progress);
            }
            return false;
        }
        progress += PROGRESS_PER_ATLAS;
    }
    bitmapFont = makeFont(loaders[TEXT_SLOT]->texture, "Font");
    bitmapFont2 = makeFont(loaders[TEXT_SLOT]->texture, "Font2");
    GameConfig::splash->setProgress(FONTS_PROGRESS);
    return true;
}

void AssetLoader::dispose() {
    for (const auto& loader : loaders) {
        if (loader) {
            loader->dispose();
        }
    }
}

// An unknown name is not noted as missing here; a caller that wants it recorded calls noteMissing
// itself.
Ref<Image> AssetLoader::image(std::string_view name) const {
    const auto row = imageTable.get_rows().find(name);
    return row != imageTable.get_rows().end() ? getImage(row->second, name) : nullptr;
}

// Refuses a name outside the stretched set even when the common atlas has that picture.
Ref<Texture> AssetLoader::texture(std::string_view name) const {
    return isStretched(name) ? getTexture(SpriteSheetType::common, name) : nullptr;
}

Ref<Image> AssetLoader::getImage(SpriteSheetType sheet, std::string_view name) const {
    const auto region = getTexture(sheet, name);
    // A region without area counts as missing, so that callers reach their fallbacks.
    return region && region->get_width() > 0 && region->get_height() > 0 ? make<Image>(region) : nullptr;
}

Ref<Texture> AssetLoader::getTexture(SpriteSheetType sheet, std::string_view name) const {
    // Sheets may share a slot: labo and earth both lead to slot 1. The tutorial sheet leads to
    // slot 9, which has no loader, and so gives null.
    const auto& loader = loaders.at(SLOT_OF_SHEET.at(indexOf(sheet)));
    return loader && loader->atlas ? loader->atlas->getTexture(std::string(name) + ".png") : nullptr;
}

Ref<Image> AssetLoader::itemImage(int id, std::string_view type) const {
    constexpr int ORDINARY_ITEMS_END = 11000;
    // Each range counts from its own base: an ordinary item 5 above ITEM_BASE is "ItemIcon005_n"
    // in the normal look.
    const std::string name = id < ORDINARY_ITEMS_END
                                 ? iconName("ItemIcon", toInt(1.0 * id - ItemId::ITEM_BASE), 3, type)
                                 : iconName("SymbolIcon", id - ItemId::SYMBOL_BASE, 3, type);
    if (auto icon = getImage(SpriteSheetType::item, name)) {
        return icon;
    }
    // The wanted name is noted, not the placeholder's, before the placeholder in the same look is
    // returned.
    noteMissing(name);
    return getImage(SpriteSheetType::item, "ItemIconNotImage" + std::string(type));
}

Ref<Image> AssetLoader::cardImage(int id, std::string_view type) const {
    const std::string name = iconName("CardIcon", id, 2, type);
    auto icon = getImage(SpriteSheetType::item, name);
    // Cards have no placeholder, so the caller must expect null.
    if (!icon) {
        noteMissing(name);
    }
    return icon;
}

Ref<Image> AssetLoader::toolImage(int id, std::string_view type) const {
    const std::string name = iconName("ToolIcon", id, 2, type);
    if (auto icon = getImage(SpriteSheetType::item, name)) {
        return icon;
    }
    noteMissing(name);
    // The placeholder keeps the normal look even when `type` asks for another.
    return getImage(SpriteSheetType::item, "ItemIconNotImage_n");
}

void AssetLoader::noteMissing(std::string_view name) const {
    if (std::ranges::find(missingPictures, name) == missingPictures.end()) {
        missingPictures.emplace_back(name);
    }
}

Ref<Image> AssetLoader::bitmapNumberMini(std::string_view digits) const {
    return numberImage("CommonNumberYellow_", digits, 9);
}

Ref<Image> AssetLoader::bitmapNumber(std::string_view digits) const {
    return numberImage("CommonNumberYellowLarge_", digits, 10);
}

Ref<Image> AssetLoader::numberImage(std::string_view family, std::string_view digits, int largest) const {
    const int number = text::leadingInt(digits);
    // Writing the number back and comparing refuses text such as "07" or "5a". "7" among the small
    // digits gives "CommonNumberYellow_07", while "10" exists only among the large ones.
    if (number < 0 || number > largest || std::to_string(number) != digits) {
        return nullptr;
    }
    return getImage(SpriteSheetType::common, iconName(family, number, 2, ""));
}

} // namespace game
