/*
 * Parses the image name table and offers static shortcuts to the game's asset loader, which must
 * be set before they are called.
 */
#include "game/asset/GetImage.h"

#include "game/asset/AssetLoader.h"
#include "game/common/Enumeration.h"
#include "game/core/GameConfig.h"
#include "platform/base/Text.h"

#include <stdexcept>

namespace game {

namespace {

// Tags must match an enumerator's name exactly. The loop ends at help, so a value declared after
// it would not be found.
SpriteSheetType sheetNamed(std::string_view tag) {
    for (int index = 0; index <= indexOf(SpriteSheetType::help); ++index) {
        if (const auto sheet = static_cast<SpriteSheetType>(index); tagOf(sheet) == tag) {
            return sheet;
        }
    }
    throw std::runtime_error("The image name table names an unknown sheet: " + std::string(tag));
}

} // namespace

GetImage::GetImage(std::string_view table) {
    for (const std::string& line : text::split(table, "\n")) {
        // Lines without a tab are skipped, and a repeated name keeps its first sheet.
        if (const size_t tab = line.find('\t'); tab != std::string::npos) {
            rows.emplace(line.substr(0, tab), sheetNamed(std::string_view(line).substr(tab + 1)));
        }
    }
}

Ref<Image> GetImage::image(std::string_view name) {
    return GameConfig::assetLoader->image(name);
}

Ref<Image> GetImage::getImage(SpriteSheetType sheet, std::string_view name) {
    return GameConfig::assetLoader->getImage(sheet, name);
}

} // namespace game
